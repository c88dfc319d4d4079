// Runs the page data generator (page_data.cpp) and gives what it writes: the program's tables and
// the fixed texts of its answers, as one object. The generator is a program of this machine, or
// page_data.wasm of the WebAssembly build, which runs under WASI as the page's program does (that
// needs the page's npm packages, which the WebAssembly build installs).
// Used by the build and by the page's tests (PAGE_DATA_PROGRAM names the generator).
import { execFileSync } from 'node:child_process';
import { readFile } from 'node:fs/promises';

export async function read_page_data(program = process.env.PAGE_DATA_PROGRAM) {
  if (!program) {
    throw new Error('no page data generator: set PAGE_DATA_PROGRAM to build/page_data');
  }
  if (!program.endsWith('.wasm')) {
    return JSON.parse(execFileSync(program, { encoding: 'utf8' }));
  }
  const { run_program } = await import('../worker/program.js');
  let output = '';
  const decoder = new TextDecoder('utf-8', { fatal: true });
  const module = new WebAssembly.Module(await readFile(program));
  const status = await run_program(module, (bytes) => {
    output += decoder.decode(bytes, { stream: true });
  }, () => new Uint8Array(0));
  if (status !== 0) {
    throw new Error(`${program} failed with status ${status}`);
  }
  return JSON.parse(output + decoder.decode());
}
