// The messages between the page and the program's worker, the one place both take them from.
//
// Page to worker: { kind: 'run', module, wasm_url, units } once (units: the light units' names, for
// reading the answers), then { kind: 'input', bytes } for each piece of input (a Uint8Array; an
// empty one ends the input).
// Worker to page: { kind: 'output', bytes, answers } for each write, with the answers that it
// completed (answers.js; mostly none), { kind: 'read' } when the program waits for input, and
// { kind: 'exit', status, failure } at its end (failure: why it could not run, or what stopped it,
// in German).
export const to_worker = {
  run: (module, wasm_url, units) => ({ kind: 'run', module, wasm_url, units }),
  input: (bytes) => ({ kind: 'input', bytes }),
};

export const to_page = {
  output: (bytes, answers = []) => ({ kind: 'output', bytes, answers }),
  read: () => ({ kind: 'read' }),
  exit: (status, failure = null) => ({ kind: 'exit', status, failure }),
};

// An empty piece of input is the end of the input.
export const END_OF_INPUT = new Uint8Array(0);
