// The page: the program runs in a Web Worker (worker.js) and talks through the page's console
// (console.js); its first screen is in the page already (first_screen.js). Typed lines go to the
// worker through a SharedArrayBuffer, which needs a cross-origin isolated page: served with the
// two isolation headers, or else through the page's service worker (isolation.js), which adds them
// (the page registers it and reloads once). The same service worker keeps the site for offline use.
import './main.css';
import { compile_program } from './compile.js';
import { open_console } from './console.js';
import { without_first_screen } from './first_screen.js';

const EMPTY = 0;
const DATA = 1;
const ENDED = 2;
const HEADER_BYTES = 8;
// Input is handed over in pieces of at most this size.
const INPUT_BYTES = 65536;
const END_OF_INPUT = null;
const END_TEXT = '[Programm beendet. Enter startet es neu.]\n';
const RELOAD_KEY = 'entfernungen-reloaded-for-isolation';
// Every prompt of the program ends so: "\> ".
const PROMPT_END = [0x5c, 0x3e, 0x20];

const encoder = new TextEncoder();
// The build defines FIRST_SCREEN: the program's output up to its first read.
/* global FIRST_SCREEN */
const first_screen = encoder.encode(FIRST_SCREEN);
const wasm_url = new URL('entfernungen.wasm', location.href).href;
let con = null;
let module = null;      // the compiled program (or null), kept: restarts need no network
let worker_url = null;  // a copy of worker.js, so that a restart needs no network
let kept = false;       // the copy and the service worker have been asked for
let worker = null;
let generation = 0;     // messages of an ended program's worker are ignored
let control = null;
let bytes = null;
let running = false;
let waiting = false;    // the program waits for input
let queue = [];         // input not yet read: byte arrays, or END_OF_INPUT

function ends_in_prompt(data) {
  const at = data.length - PROMPT_END.length;
  return at >= 0 && PROMPT_END.every((byte, i) => data[at + i] === byte);
}

// Gives the program the next queued piece if it is waiting for one.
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
  ++generation;
  running = false;
  con.end_line();
  con.echo(END_TEXT);
}

// Starts the program in a new worker, on an empty log.
function start() {
  const shared = new SharedArrayBuffer(HEADER_BYTES + INPUT_BYTES);
  control = new Int32Array(shared, 0, 2);
  bytes = new Uint8Array(shared, HEADER_BYTES);
  queue = [];
  waiting = false;
  running = true;
  con.clear();
  const mine = ++generation;
  show(first_screen);
  const from_program = without_first_screen(first_screen);
  // Only now, so that their work does not delay the first screen.
  module ??= compile_program(wasm_url).catch(() => null);
  worker = new Worker(worker_url ?? 'worker.js');
  worker.onmessage = ({ data }) => {
    if (mine !== generation) {
      return;
    }
    if (data.type === 'output') {
      const { again, data: output } = from_program(data.data);
      if (again) {
        con.clear();
      }
      show(output);
    } else if (data.type === 'read') {
      if (!kept) {
        kept = true;
        // For the measurement: from here on the program itself answers.
        window.first_read_ms = performance.now();
        keep_for_offline();
      }
      waiting = true;
      feed();
    } else if (data.type === 'exit') {
      if (data.error) {
        con.end_line();
        con.echo(`${data.error}\n`);
      }
      stop();
    }
  };
  module.then((compiled) => {
    if (mine === generation) {
      worker.postMessage({ module: compiled, wasm_url, input: shared });
    }
  });
}

function show(output) {
  con.write(output);
  // For the measurement of the time from loading the page to the first prompt.
  if (window.first_prompt_ms === undefined && ends_in_prompt(output)) {
    window.first_prompt_ms = performance.now();
  }
}

const handlers = {
  line(text) {
    if (!running) {
      start();
      if (text !== '') {
        submit(`${text}\n`);
      }
      return;
    }
    con.echo(`${text}\n`);
    submit(`${text}\n`);
  },
  end_of_input(text) {
    if (!running) {
      return;
    }
    con.echo(text);
    submit(text === '' ? END_OF_INPUT : text);
  },
  interrupt() {
    if (running) {
      con.echo('^C');
      stop();
    }
  },
  lines(text) {
    if (!running) {
      start();
    } else {
      con.echo(text);
    }
    submit(text);
  },
};

// Once the first program waits for input (not before, so as not to slow its start): a copy of the
// worker script for restarts, and the service worker for offline use (on an isolated page it was
// not needed before).
function keep_for_offline() {
  fetch('worker.js')
    .then((response) => (response.ok ? response.blob() : null))
    .then((blob) => {
      if (blob) {
        worker_url = URL.createObjectURL(blob);
      }
    })
    .catch(() => {});
  if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('isolation.js').catch(() => {});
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

async function main() {
  con = open_console(document.getElementById('console'), document.getElementById('output'),
    document.getElementById('line'), handlers);
  if (!(await isolate())) {
    con.echo('Dieser Browser kann das Programm hier nicht ausführen: die Seite ist nicht '
      + 'isoliert (SharedArrayBuffer fehlt).\n');
    return;
  }
  start();
  con.focus();
}

main();
