// What the page does to a line before the program gets it, and the lines a link types: a comma
// between digits ("4,2", as German pupils write it) becomes the decimal point the program reads,
// and the address's "eingabe" (a worksheet's link, "?eingabe=1+1+2") gives lines to type at start.
// Only the page does this; the program's own rule (a comma ends a number) stays.

// The line with a point for each comma between two digits, and whether there was one.
export function with_decimal_points(line) {
  const pointed = line.replace(/(\d),(?=\d)/g, '$1.');
  return { line: pointed, changed: pointed !== line };
}

// The lines that the address asks to type: its "eingabe", one line per line of it.
export function lines_of_address(search) {
  const input = new URLSearchParams(search).get('eingabe');
  return input === null ? [] : input.split(/\r\n?|\n/);
}

// The address of the page that types `lines` at start.
export function address_for(location_href, lines) {
  const url = new URL(location_href);
  url.hash = '';
  url.search = new URLSearchParams({ eingabe: lines.join(' ') }).toString();
  return url.href;
}
