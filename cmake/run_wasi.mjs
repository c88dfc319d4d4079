// Runs a WASI program (preview1) under node with standard input, output and error passed through,
// and exits with its status: the emulator of the WebAssembly build's tests.
// Usage: node --no-warnings run_wasi.mjs PROGRAM.wasm [ARGUMENTS...]
// The host's root folder is open to the program, so files named by absolute paths can be read.
import { readFile } from 'node:fs/promises';
import { WASI } from 'node:wasi';

const [program, ...args] = process.argv.slice(2);
const wasi = new WASI({
  version: 'preview1',
  args: [program, ...args],
  // The caller's environment, as a program started from a shell gets it (the locale decides
  // how the program writes its one umlaut on a terminal).
  env: process.env,
  preopens: { '/': '/' },
  returnOnExit: true,
});
const module = await WebAssembly.compile(await readFile(program));
const instance = await WebAssembly.instantiate(module, wasi.getImportObject());
process.exitCode = wasi.start(instance);
