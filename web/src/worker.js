// The program in a Web Worker (program.js sets up its surroundings), so that its work never holds
// up the page. Input comes in messages (channel.js); while none is there, the program waits. The
// answers are read from the program's output here too (answers.js), off the page's thread, and
// go with the output that completes them.
import { open_answer_reader } from './answers.js';
import { to_page } from './channel.js';
import { compile_program } from './compile.js';
import { run_program } from './program.js';

const queue = [];  // input that came before the program asked for it
let waiting = null;  // resolves the program's read while it waits

function read() {
  if (queue.length > 0) {
    return queue.shift();
  }
  postMessage(to_page.read());
  return new Promise((resolve) => {
    waiting = resolve;
  });
}

async function run(module, wasm_url, units) {
  let compiled;
  try {
    // Where the page could not compile the program, the worker tries again itself.
    compiled = module ?? await compile_program(wasm_url);
  } catch (error) {
    postMessage(to_page.exit(-1, `Das Programm konnte nicht geladen werden (${error}).`));
    return;
  }
  try {
    const decoder = new TextDecoder();
    let answers = [];
    const reader = open_answer_reader(units, (answer) => answers.push(answer));
    const status = await run_program(compiled, (bytes) => {
      reader.write(decoder.decode(bytes, { stream: true }));
      postMessage(to_page.output(bytes, answers));
      answers = [];
    }, read);
    postMessage(to_page.exit(status));
  } catch (error) {
    postMessage(to_page.exit(-1, `Das Programm ist abgebrochen (${error}).`));
  }
}

onmessage = ({ data }) => {
  if (data.kind === 'run') {
    run(data.module, data.wasm_url, data.units);
  } else if (data.kind === 'input') {
    if (waiting) {
      const resolve = waiting;
      waiting = null;
      resolve(data.bytes);
    } else {
      queue.push(data.bytes);
    }
  }
};
