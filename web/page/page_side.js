// What the page does with the worker's messages: `output` goes into the console (without the first
// screen that the page shows already) and its answers to on_answer, `read` says that the program
// waits for input, `exit` that it ended (with the input it did not read). from_program: the first screen's filter
// (first_screen.js); echoed_ahead(): the lines echoed while that filter still compares, to show
// again should the log be replaced by the worker's own.
export function page_handlers({ con, from_program, echoed_ahead, on_answer, on_read, on_exit }) {
  const decoder = new TextDecoder();
  return {
    output({ bytes, answers }) {
      const { again, data } = from_program(bytes);
      const text = decoder.decode(data, { stream: true });
      if (again) {
        con.clear();
        con.write(text);
        con.echo(echoed_ahead() ?? '');
      } else {
        con.write(text);
      }
      answers.forEach(on_answer);
    },
    read() {
      on_read();
    },
    exit({ failure, unread }) {
      on_exit(failure, unread);
    },
  };
}
