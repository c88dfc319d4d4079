// The latest menu's entries as buttons to tap, under the console: each sends its number as if it
// were typed. The program's output is read as it comes: at each prompt, the numbered entries of the
// menu that stands right above it (and of the prompt's own line, such as "1 ja\t2 nein") become
// the choices; a prompt that asks for a distance (by the program's own texts) has none, and keeps
// the text keyboard, while one that asks for a number of a menu opens the numeric keyboard.
//
// The entries are read with read_menu (pure, tested under node); open_choices shows them.

// One numbered entry: "1\tEntfernungen ...", "2 Sirius", a tab or the line's start before it.
const ENTRY = /(?:^|\t)(\d+)[\t ]([^\t\n]+?)(?=\t|$)/g;
const WHOLE_LINE = /^(?:\t*\d+[\t ][^\t\n]+)(?:\t+\d+[\t ][^\t\n]+)*$/;

// The entries of the menu that ends `block` (the output up to and including a prompt's question),
// from the question's own line and the menu lines right above it: [{ number, text }], or [] where
// no menu stands there.
export function read_menu(block) {
  const lines = block.split('\n');
  const question = lines.pop();
  const entries_of = (line) => [...line.matchAll(ENTRY)]
    .map(([, number, text]) => ({ number, text: text.trim() }));
  const menu = [];
  for (let at = lines.length - 1; at >= 0; --at) {
    if (lines[at] === '') {
      if (menu.length > 0) {
        break;
      }
      continue;
    }
    if (!WHOLE_LINE.test(lines[at])) {
      break;
    }
    menu.unshift(...entries_of(lines[at]));
  }
  return [...menu, ...entries_of(question)];
}

// Whether the question asks for a distance, by the program's texts (page data).
export function asks_for_distance(question, texts) {
  const asked = question.replace(/^\n+/, '');
  const trim = (text) => text.replace(/^\n+/, '');
  return asked === trim(texts.km_question) || (asked.startsWith(trim(texts.amount_question_start))
    && asked.endsWith(texts.amount_question_end));
}

// container: where the buttons go; field: the console's field; texts: the program's texts;
// choose(number): sends a number as a typed line.
export function open_choices(container, field, texts, choose) {
  let block = '';   // the output since the last prompt
  let menu = [];    // the latest menu's entries

  function show(entries) {
    container.replaceChildren(...entries.map(({ number, text }) => {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = `${number} ${text}`;
      button.dataset.choice = number;
      button.addEventListener('click', () => {
        choose(number);
        field.focus({ preventScroll: true });
      });
      return button;
    }));
    container.hidden = entries.length === 0;
    if (entries.length > 0) {
      // After the console has scrolled to its field, the buttons right below it come into view.
      requestAnimationFrame(() => container.scrollIntoView({ block: 'nearest' }));
    }
  }

  function prompt_reached() {
    const question = block.slice(0, -texts.prompt_end.length);
    const here = read_menu(question);
    if (here.length > 0) {
      menu = here;
    }
    const distance = asks_for_distance(question.slice(question.lastIndexOf('\n') + 1), texts);
    field.inputMode = distance ? 'text' : 'numeric';
    show(distance ? [] : menu);
    block = '';
  }

  return {
    // The program's output as it comes.
    output(text) {
      block += text;
      if (block.endsWith(texts.prompt_end)) {
        prompt_reached();
      } else if (block.length > 100000) {
        block = block.slice(-10000);  // a flood without a prompt: only the end can matter
      }
    },
    // A line was sent: its choices are spent until the next prompt.
    sent() {
      show([]);
      field.inputMode = 'text';
    },
    // A program started anew, or ended.
    clear() {
      block = '';
      menu = [];
      show([]);
      field.inputMode = 'text';
    },
  };
}
