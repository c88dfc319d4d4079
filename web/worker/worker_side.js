// What the worker does with the page's messages: `run` starts the program (reading its answers
// from its output as it writes), `input` hands it what was typed, or keeps it until the program
// asks. The program gets one line per read, so that the lines it never read (typed or pasted after
// the line that ended it) go back to the page with its end, which starts a new run with them. post(message) sends a message to the page; run_program, compile_program and
// open_answer_reader are given, so that the tests can run the same handlers on a stand-in program.
import { to_page } from '../common/channel.js';

export function worker_handlers({ post, run_program, compile_program, open_answer_reader }) {
  const queue = [];    // input that came before the program asked for it
  let waiting = null;  // resolves the program's read while it waits

  // The next line of the queue (or what there is of it, or the end of the input).
  function next_line() {
    const piece = queue.shift();
    const newline = piece.indexOf(10);
    if (newline >= 0 && newline + 1 < piece.length) {
      queue.unshift(piece.subarray(newline + 1));
      return piece.subarray(0, newline + 1);
    }
    return piece;
  }

  function read() {
    if (queue.length > 0) {
      return next_line();
    }
    post(to_page.read());
    return new Promise((resolve) => {
      waiting = resolve;
    });
  }

  async function run({ module, wasm_url, reading }) {
    let compiled;
    try {
      // Where the page could not compile the program, the worker tries again itself.
      compiled = module ?? await compile_program(wasm_url);
    } catch (error) {
      post(to_page.exit(-1, `Das Programm konnte nicht geladen werden (${error}).`));
      return;
    }
    try {
      const decoder = new TextDecoder();
      let answers = [];
      const reader = open_answer_reader(reading, (answer) => answers.push(answer));
      const status = await run_program(compiled, (bytes) => {
        reader.write(decoder.decode(bytes, { stream: true }));
        post(to_page.output(bytes, answers));
        answers = [];
      }, read);
      post(to_page.exit(status, null, unread()));
    } catch (error) {
      post(to_page.exit(-1, `Das Programm ist abgebrochen (${error}).`));
    }
  }

  // The input the program did not read, up to the end of the input should it have been given.
  function unread() {
    const end = queue.findIndex((piece) => piece.length === 0);
    const pieces = end < 0 ? queue : queue.slice(0, end);
    const all = new Uint8Array(pieces.reduce((sum, piece) => sum + piece.length, 0));
    pieces.reduce((at, piece) => {
      all.set(piece, at);
      return at + piece.length;
    }, 0);
    queue.length = 0;
    return all;
  }

  function input({ bytes }) {
    queue.push(bytes);
    if (waiting) {
      const resolve = waiting;
      waiting = null;
      resolve(next_line());
    }
  }

  return { run, input };
}
