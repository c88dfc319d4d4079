// The program in a Web Worker, on the WASI implementation of @bjorn3/browser_wasi_shim. Its standard
// output and error are character devices, so the program sees a terminal: it clears the screen and,
// with LANG=C.UTF-8, writes its "ä" in UTF-8. Every write goes to the page at once, since prompts end
// without a newline. Standard input blocks until the page has a line: the worker waits on a
// SharedArrayBuffer that the page fills.
//
// The shared buffer: an Int32Array `control` of [state, length] and the bytes after it.
//   state 0: empty, the page may fill it; 1: `length` bytes are there; 2: the input has ended.
import { ConsoleStdout, OpenFile, File, WASI } from '@bjorn3/browser_wasi_shim';

const EMPTY = 0;
const DATA = 1;
const ENDED = 2;
const HEADER_BYTES = 8;

let control;
let bytes;
// What the page sent and the program has not read yet.
let pending = new Uint8Array(0);

// Waits until the page has input; false at its end.
function wait_for_input() {
  if (Atomics.load(control, 0) === EMPTY) {
    postMessage({ type: 'read' });
    Atomics.wait(control, 0, EMPTY);
  }
  const state = Atomics.load(control, 0);
  if (state === DATA) {
    pending = bytes.slice(0, Atomics.load(control, 1));
  }
  Atomics.store(control, 0, EMPTY);
  return state === DATA;
}

// fd_read for standard input, which blocks as a terminal does; other descriptors go to the shim.
function blocking_fd_read(memory, fallback) {
  return (fd, iovs_ptr, iovs_len, nread_ptr) => {
    if (fd !== 0) {
      return fallback(fd, iovs_ptr, iovs_len, nread_ptr);
    }
    const view = new DataView(memory().buffer);
    if (pending.length === 0 && !wait_for_input()) {
      view.setUint32(nread_ptr, 0, true);
      return 0;
    }
    let nread = 0;
    for (let i = 0; i < iovs_len && pending.length > 0; ++i) {
      const buf = view.getUint32(iovs_ptr + 8 * i, true);
      const buf_len = view.getUint32(iovs_ptr + 8 * i + 4, true);
      const count = Math.min(buf_len, pending.length);
      new Uint8Array(memory().buffer, buf, count).set(pending.subarray(0, count));
      pending = pending.subarray(count);
      nread += count;
    }
    view.setUint32(nread_ptr, nread, true);
    return 0;
  };
}

// The program, compiled while it downloads where the host serves it as application/wasm. The page
// keeps the module, so that a restart needs no second download.
async function compile(url) {
  const response = fetch(url);
  let module;
  try {
    module = await WebAssembly.compileStreaming(response);
  } catch {
    module = await WebAssembly.compile(await (await fetch(url)).arrayBuffer());
  }
  postMessage({ type: 'module', module });
  return module;
}

let compiled = null;

onmessage = async ({ data }) => {
  // The worker that the page starts first compiles the program at once, before the page has sent
  // the input buffer; later ones get the module from the page. A copy of this script made by the
  // page has no address of its own to resolve a relative one against.
  if (data.compile) {
    compiled = compile('entfernungen.wasm');
    return;
  }
  control = new Int32Array(data.input, 0, 2);
  bytes = new Uint8Array(data.input, HEADER_BYTES);
  const to_page = (text) => postMessage({ type: 'output', data: text.slice() });
  const fds = [
    new OpenFile(new File([])),
    new ConsoleStdout(to_page),
    new ConsoleStdout(to_page),
  ];
  const wasi = new WASI(['entfernungen'], ['LANG=C.UTF-8'], fds, { debug: false });
  let instance;
  const imports = { ...wasi.wasiImport };
  imports.fd_read = blocking_fd_read(() => instance.exports.memory, wasi.wasiImport.fd_read);
  try {
    compiled ??= data.module ? Promise.resolve(data.module) : compile(data.wasm_url);
    const module = await compiled;
    instance = await WebAssembly.instantiate(module, { wasi_snapshot_preview1: imports });
    postMessage({ type: 'exit', status: wasi.start(instance) });
  } catch (error) {
    postMessage({ type: 'exit', status: -1, error: String(error) });
  }
};
