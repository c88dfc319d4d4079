// The page: the program runs in a Web Worker (program_host.js) and talks through the page's
// console (console.js); its first screen is in the page already. Lines typed before this script
// ran were kept by the page's first script and are typed now. The picture of the answers
// (picture.js; the worker reads them) comes last.
import './main.css';
import { END_OF_INPUT } from '../common/channel.js';
import { open_console } from './console.js';
import { keep_for_offline } from './offline.js';
import { open_program } from './program_host.js';

// The build defines these: the program's output up to its first read, the names of the worker
// script and the program, and the program's tables and texts (PAGE_DATA, as JSON).
const END_TEXT = '[Programm beendet. Enter startet es neu.]\n';
const problem = document.getElementById('problem');

let con = null;
let program = null;

function ended(failure) {
  if (failure) {
    problem.textContent = `${failure} Bitte laden Sie die Seite neu.`;
    problem.hidden = false;
  }
  con.end_line();
  con.echo(END_TEXT);
}

const handlers = {
  line(text) {
    if (!program.running()) {
      // Enter alone only starts the program again; a line with it is echoed and read.
      program.start();
      if (text === '') {
        return;
      }
    }
    program.type(`${text}\n`);
  },
  end_of_input(text) {
    if (program.running()) {
      program.type(text === '' ? END_OF_INPUT : text);
    }
  },
  interrupt() {
    if (program.running()) {
      con.echo('^C');
      program.stop();
    }
  },
  lines(text) {
    if (!program.running()) {
      program.start();
    }
    program.type(text);
  },
};

// The picture comes in a script of its own, loaded after the first prompt. Until it is there its
// answers wait: the last two are all it needs, an answer and the one that completes it.
let picture = null;
let waiting = [];
function show_answer(answer) {
  if (picture) {
    picture.show(answer);
  } else {
    waiting = [...waiting.slice(-1), answer];
  }
}
const tables = JSON.parse(PAGE_DATA);

con = open_console(document.getElementById('console'), document.getElementById('output'),
  document.getElementById('line'), handlers, tables.texts.prompt_end);
program = open_program(con, {
  first_screen: new TextEncoder().encode(FIRST_SCREEN),
  worker_file: WORKER_FILE,
  wasm_file: WASM_FILE,
  reading: { texts: tables.texts, units: tables.light_units.map((unit) => unit.unit) },
  on_start() {
    waiting = [];
    picture?.reset();
  },
  on_answer: show_answer,
  on_first_read: keep_for_offline,
  on_end: ended,
});
program.start();
performance.mark('entfernungen-first-prompt');
// Lines sent before this script ran.
document.removeEventListener('submit', window.early_submit);
for (const text of window.early_lines ?? []) {
  if (text !== '') {
    handlers.line(text);
  }
}
con.focus();

const by_id = (id) => document.getElementById(id);
const radios = (name) => [...document.querySelectorAll(`input[name="${name}"]`)];
import('../picture/picture.js').then(({ open_picture }) => {
  picture = open_picture({
    figure: by_id('picture'),
    text: by_id('picture-text'),
    comparisons: by_id('comparisons'),
    ladder: by_id('ladder'),
    solar: by_id('solar'),
    solar_scroll: by_id('solar-scroll'),
    solar_line: by_id('solar-line'),
    light: {
      controls: by_id('light-controls'),
      button: by_id('light-button'),
      speeds: radios('speed'),
      clock: by_id('light-clock'),
      status: by_id('light-status'),
    },
    zooms: radios('zoom'),
  }, tables);
  waiting.forEach(picture.show);
  waiting = [];
}, () => {
  // Without its script (offline before the copy was made, say) the page works without it.
  by_id('picture-text').textContent = 'Das Bild im Maßstab konnte nicht geladen werden; das '
    + 'Programm läuft trotzdem.';
});
