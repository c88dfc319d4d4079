// The page: a terminal (xterm.js) in which the program runs as it would in a Unix terminal. The
// program runs in a Web Worker (worker.js); the page does the line editing of a terminal in
// canonical mode and hands complete lines to the worker through a SharedArrayBuffer, which needs a
// cross-origin isolated page: served with the two isolation headers, or else through the small
// service worker isolation.js, which adds them (the page registers it and reloads once).
import '@xterm/xterm/css/xterm.css';
import './main.css';
import { Terminal } from '@xterm/xterm';

const EMPTY = 0;
const DATA = 1;
const ENDED = 2;
const HEADER_BYTES = 8;
// Lines are handed over in pieces of at most this size.
const INPUT_BYTES = 65536;
const END_OF_INPUT = null;
const END_TEXT = '\r\n[Programm beendet. Enter startet es neu.]';
const RELOAD_KEY = 'entfernungen-reloaded-for-isolation';

const encoder = new TextEncoder();
const decoder = new TextDecoder();
let terminal = null;
let module = null;  // the compiled program, once the first worker has sent it
let worker = null;
let control = null;
let bytes = null;
let running = false;
let waiting = false;  // the program waits for input
let queue = [];       // lines typed and not yet read: byte arrays, or END_OF_INPUT
let line = '';        // the line being typed

// Gives the program the next queued line if it is waiting for one.
function feed() {
  if (!waiting || queue.length === 0) {
    return;
  }
  const next = queue.shift();
  if (next === END_OF_INPUT) {
    Atomics.store(control, 0, ENDED);
  } else {
    bytes.set(next);
    Atomics.store(control, 1, next.length);
    Atomics.store(control, 0, DATA);
  }
  waiting = false;
  Atomics.notify(control, 0);
}

function submit(text) {
  if (text === END_OF_INPUT) {
    queue.push(END_OF_INPUT);
  } else {
    const data = encoder.encode(text);
    for (let at = 0; at < data.length; at += INPUT_BYTES) {
      queue.push(data.subarray(at, at + INPUT_BYTES));
    }
  }
  feed();
}

function stop() {
  worker.terminate();
  running = false;
  terminal.write(END_TEXT);
}

// Starts the program in a new worker; its output waits in the worker's messages until the terminal
// is there.
function start() {
  const shared = new SharedArrayBuffer(HEADER_BYTES + INPUT_BYTES);
  control = new Int32Array(shared, 0, 2);
  bytes = new Uint8Array(shared, HEADER_BYTES);
  queue = [];
  line = '';
  waiting = false;
  running = true;
  // The first worker may have been started by the page itself, before this script loaded.
  worker = window.entfernungen_worker ?? new Worker('worker.js');
  window.entfernungen_worker = undefined;
  worker.onmessage = ({ data }) => {
    if (data.type === 'output') {
      terminal.write(data.data);
      // For the measurement of the time from loading the page to the first prompt.
      if (window.first_prompt_ms === undefined && decoder.decode(data.data).includes('\\> ')) {
        window.first_prompt_ms = performance.now();
      }
    } else if (data.type === 'module') {
      module = data.module;
    } else if (data.type === 'read') {
      waiting = true;
      feed();
    } else if (data.type === 'exit') {
      if (data.error) {
        terminal.write(`\r\n${data.error}`);
      }
      stop();
    }
  };
  worker.postMessage({ module, input: shared });
}

// Keys as a terminal in canonical mode treats them: the line is edited here and sent with Enter.
function type(data) {
  if (!running) {
    if (data.includes('\r')) {
      terminal.reset();
      start();
    }
    return;
  }
  if (data.startsWith('\x1b')) {
    return;  // arrows, function keys and the like do nothing
  }
  for (const character of data) {
    if (character === '\r' || character === '\n') {
      terminal.write('\r\n');
      submit(line + '\n');
      line = '';
    } else if (character === '\x7f' || character === '\b') {
      if (line.length > 0) {
        line = Array.from(line).slice(0, -1).join('');
        terminal.write('\b \b');
      }
    } else if (character === '\x04') {  // Ctrl-D
      submit(line === '' ? END_OF_INPUT : line);
      line = '';
    } else if (character === '\x15') {  // Ctrl-U
      terminal.write('\b \b'.repeat(Array.from(line).length));
      line = '';
    } else if (character === '\x03') {  // Ctrl-C
      terminal.write('^C');
      stop();
      return;
    } else if (character >= ' ' || character === '\t') {
      line += character;
      terminal.write(character);
    }
  }
}

// True when the page may use SharedArrayBuffer; otherwise it registers the service worker that
// adds the isolation headers and reloads once (and never resolves).
async function isolate() {
  if (window.crossOriginIsolated) {
    sessionStorage.removeItem(RELOAD_KEY);
    return true;
  }
  if (!('serviceWorker' in navigator) || sessionStorage.getItem(RELOAD_KEY)) {
    return false;
  }
  sessionStorage.setItem(RELOAD_KEY, '1');
  await navigator.serviceWorker.register('isolation.js');
  await navigator.serviceWorker.ready;
  location.reload();
  return new Promise(() => {});
}

function open_terminal() {
  terminal = new Terminal({
    convertEol: true,
    cols: 80,
    rows: 30,
    fontFamily: 'DejaVu Sans Mono, Menlo, Consolas, monospace',
    fontSize: 15,
  });
  terminal.open(document.getElementById('terminal'));
  terminal.focus();
  terminal.onData(type);
  // For the browser test, which reads the screen through xterm's buffer.
  window.entfernungen_terminal = terminal;
}

async function main() {
  // The program loads in its worker while the page makes the terminal.
  const isolated = window.crossOriginIsolated;
  if (isolated) {
    start();
  }
  open_terminal();
  if (!isolated) {
    if (!(await isolate())) {
      terminal.write('Dieser Browser kann das Programm hier nicht ausfuehren: '
        + 'die Seite ist nicht isoliert (SharedArrayBuffer fehlt).\r\n');
      return;
    }
    start();
  }
}

main();
