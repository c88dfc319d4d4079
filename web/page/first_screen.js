// The program's first screen, in the page before any script runs. The build runs the program up
// to its first read of input and puts what it wrote into the page (a new worker takes a tenth of a
// second or more to start, longer than the program takes to get there). The program's output
// before it reads anything depends only on its surroundings (program.js), so its worker writes the
// same bytes again; the page drops them.

// A filter for the worker's output that takes out the first screen. Should the worker's output
// differ after all, the filter gives all of it from the start, with `again` set: the log must show
// the program's own bytes.
export function without_first_screen(shown) {
  let matched = 0;
  return (data) => {
    if (shown === null) {
      return { again: false, data };
    }
    const count = Math.min(data.length, shown.length - matched);
    for (let i = 0; i < count; ++i) {
      if (data[i] !== shown[matched + i]) {
        const all = new Uint8Array(matched + data.length);
        all.set(shown.subarray(0, matched));
        all.set(data, matched);
        shown = null;
        return { again: true, data: all };
      }
    }
    matched += count;
    if (matched === shown.length) {
      shown = null;
    }
    return { again: false, data: data.subarray(count) };
  };
}
