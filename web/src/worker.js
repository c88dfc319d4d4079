// The program in a Web Worker (program.js sets up its surroundings). Standard input blocks until
// the page has a line: the worker waits on a SharedArrayBuffer that the page fills.
//
// The shared buffer: an Int32Array `control` of [state, length] and the bytes after it.
//   state 0: empty, the page may fill it; 1: `length` bytes are there; 2: the input has ended.
import { compile_program } from './compile.js';
import { run_program } from './program.js';

const EMPTY = 0;
const DATA = 1;
const HEADER_BYTES = 8;

// The page sends the compiled module and the shared buffer. Where the page could not compile the
// program, the worker tries again and reports why it failed.
onmessage = async ({ data }) => {
  const control = new Int32Array(data.input, 0, 2);
  const bytes = new Uint8Array(data.input, HEADER_BYTES);
  // Waits until the page has input; empty at its end.
  const read = () => {
    if (Atomics.load(control, 0) === EMPTY) {
      postMessage({ type: 'read' });
      Atomics.wait(control, 0, EMPTY);
    }
    const state = Atomics.load(control, 0);
    const input = state === DATA ? bytes.slice(0, Atomics.load(control, 1)) : new Uint8Array(0);
    Atomics.store(control, 0, EMPTY);
    return input;
  };
  const write = (output) => postMessage({ type: 'output', data: output });
  try {
    const module = data.module ?? await compile_program(data.wasm_url);
    postMessage({ type: 'exit', status: run_program(module, write, read) });
  } catch (error) {
    postMessage({ type: 'exit', status: -1, error: String(error) });
  }
};
