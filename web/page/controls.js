// The terminal's control sequences and control characters in the program's output, which the
// page's log does not show: the screen clear empties the log, everything else is dropped. The
// console uses this for the program's output, the build for the first screen in the page.

// An escape sequence that never ends is dropped once it is this long.
const MAX_PENDING = 256;
const ESC = '\x1b';
// Control characters other than tab and newline, which have no place in the log (the bell of the
// error message among them).
export const CONTROLS = /(?![\t\n])\p{Cc}/gu;

// Takes terminal control sequences out of the text. Returns the text after the last screen clear
// and whether there was one; an unfinished sequence at the end waits in `state.pending` for the
// next piece of output. The build uses it too, for the first screen in the page.
export function take_controls(text, state) {
  text = state.pending + text;
  state.pending = '';
  if (!text.includes(ESC)) {
    return { cleared: false, text: text.replace(CONTROLS, '') };
  }
  let kept = '';
  let cleared = false;
  let at = 0;
  for (;;) {
    const escape = text.indexOf(ESC, at);
    if (escape < 0) {
      kept += text.slice(at);
      break;
    }
    kept += text.slice(at, escape);
    let end;
    const kind = text[escape + 1];
    if (kind === '[') {
      // Control sequence: parameters and intermediates, then one final byte.
      end = escape + 2;
      while (end < text.length && text.charCodeAt(end) >= 0x20 && text.charCodeAt(end) <= 0x3f) {
        ++end;
      }
      if (end < text.length && text[end] === 'J' && text.slice(escape + 2, end) === '2') {
        kept = '';  // erase the whole screen
        cleared = true;
      }
      end = end < text.length ? end + 1 : -1;
    } else if (kind === ']' || kind === 'P' || kind === '_' || kind === '^') {
      // A string, ended by BEL or ESC \.
      const bell = text.indexOf('\x07', escape);
      const terminator = text.indexOf(`${ESC}\\`, escape + 1);
      end = bell >= 0 && (terminator < 0 || bell < terminator) ? bell + 1
        : terminator >= 0 ? terminator + 2 : -1;
    } else {
      end = kind === undefined ? -1 : escape + 2;
    }
    if (end < 0) {
      const rest = text.slice(escape);
      state.pending = rest.length < MAX_PENDING ? rest : '';
      break;
    }
    at = end;
  }
  return { cleared, text: kept.replace(CONTROLS, '') };
}
