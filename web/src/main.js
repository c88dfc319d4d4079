// The page: the program runs in a Web Worker (worker.js) and talks through the page's console
// (console.js). Typed lines go to the worker through a SharedArrayBuffer, which needs a
// cross-origin isolated page: served with the two isolation headers, or else through the page's
// service worker (isolation.js), which adds them (the page registers it and reloads once). The same
// service worker keeps the site for offline use.
import './main.css';
import { open_console } from './console.js';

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
const wasm_url = new URL('entfernungen.wasm', location.href).href;
let con = null;
let module = null;      // the compiled program, once the first worker has sent it
let worker_url = null;  // a copy of worker.js, so that a restart needs no network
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
  // The first worker may have been started by the page itself, before this script loaded.
  worker = window.entfernungen_worker ?? new Worker(worker_url ?? 'worker.js');
  window.entfernungen_worker = undefined;
  worker.onmessage = ({ data }) => {
    if (mine !== generation) {
      return;
    }
    if (data.type === 'output') {
      con.write(data.data);
      // For the measurement of the time from loading the page to the first prompt.
      if (window.first_prompt_ms === undefined && ends_in_prompt(data.data)) {
        window.first_prompt_ms = performance.now();
        after_first_prompt();
      }
    } else if (data.type === 'module') {
      module = data.module;
    } else if (data.type === 'read') {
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
  worker.postMessage({ module, wasm_url, input: shared });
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

// Once the program shows its first prompt: a copy of the worker script for restarts, and the
// service worker for offline use (on an isolated page it was not needed before).
function after_first_prompt() {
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
