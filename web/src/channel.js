// The messages between the page and the program's worker, the one place both take them from.
//
// Page to worker: { kind: 'run', module, wasm_url } once, then { kind: 'input', bytes } for each
// piece of input (a Uint8Array; an empty one ends the input).
// Worker to page: { kind: 'output', bytes } for each write, { kind: 'read' } when the program waits
// for input, and { kind: 'exit', status, failure } at its end (failure: why it could not run, or
// what stopped it, in German).
export const to_worker = {
  run: (module, wasm_url) => ({ kind: 'run', module, wasm_url }),
  input: (bytes) => ({ kind: 'input', bytes }),
};

export const to_page = {
  output: (bytes) => ({ kind: 'output', bytes }),
  read: () => ({ kind: 'read' }),
  exit: (status, failure = null) => ({ kind: 'exit', status, failure }),
};

// An empty piece of input is the end of the input.
export const END_OF_INPUT = new Uint8Array(0);
