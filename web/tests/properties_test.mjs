// The page's parsers on any input in any chunking, with fast-check: the answer reader gives the
// same answers however the output is cut, and never throws; the first-screen filter passes on the
// same bytes however they are cut; the control-sequence filter lets no control character through
// to the log. Inputs mix arbitrary text with pieces of the program's real output, so that answers,
// prompts and escape sequences occur. A fixed seed, so a failure can be run again; RUNS sets the
// number of cases (10,000 by default; HACKING.md has a long run).
// Run: PAGE_DATA_PROGRAM=build/page_data node --test web/tests/properties_test.mjs
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { test } from 'node:test';
import fc from 'fast-check';
import { take_controls } from '../page/controls.js';
import { without_first_screen } from '../page/first_screen.js';
import { read_page_data } from '../tools/page_data.mjs';
import { open_answer_reader } from '../worker/answers.js';

const runs = Number(process.env.RUNS ?? 10000);
const settings = { numRuns: runs, seed: 20261214 };
const data = await read_page_data();
const reading = { texts: data.texts, units: data.light_units.map((unit) => unit.unit) };

// The program's own output, from transcripts that hold every kind of answer, and its lines.
let transcripts = '';
const transcript_lines = [];
for (const name of ['star_answers', 'planet_pairs_near_first', 'planet_sun_with_light_time',
  'light_units_one_each', 'km_splits', 'star_list', 'planet_list']) {
  const text = await readFile(new URL(`../../tests/transcripts/${name}.out`, import.meta.url),
    'latin1');
  transcripts += text;
  transcript_lines.push(...text.split(/(?<=\n)/));
}

// Text: pieces of real output, control sequences and arbitrary characters, joined.
const window_of_output = fc.tuple(fc.nat(transcripts.length), fc.nat(600))
  .map(([at, length]) => transcripts.slice(at, at + length));
const piece = fc.oneof(
  { weight: 3, arbitrary: window_of_output },
  { weight: 3, arbitrary: fc.constantFrom(...transcript_lines) },
  { weight: 1, arbitrary: fc.string({ unit: 'binary', maxLength: 12 }) },
  { weight: 1, arbitrary: fc.constantFrom('\n', '\x1b[H\x1b[2J', '\x1b[', '\x1b]0;T\x07', '\x07',
    '\x1b', '\r', data.texts.prompt_end) },
);
const text = fc.array(piece, { maxLength: 20 }).map((pieces) => pieces.join(''));
// The same text and where to cut it.
const cut_text = text.chain((whole) => fc.tuple(fc.constant(whole),
  fc.uniqueArray(fc.integer({ min: 0, max: whole.length }), { maxLength: 12 })
    .map((cuts) => cuts.sort((a, b) => a - b))));
const pieces_of = (whole, cuts) => [0, ...cuts].map((at, i) => whole.slice(at, [...cuts, whole.length][i]));

function answers_of(pieces) {
  const answers = [];
  const reader = open_answer_reader(reading, (answer) => answers.push(answer));
  pieces.forEach((part) => reader.write(part));
  return answers;
}

test('the answer reader gives the same answers however the output is cut', () => {
  fc.assert(fc.property(cut_text, ([whole, cuts]) => {
    assert.deepEqual(answers_of(pieces_of(whole, cuts)), answers_of([whole]));
  }), settings);
});

test('the first-screen filter passes on the same bytes however they are cut', () => {
  const encoder = new TextEncoder();
  const screen = encoder.encode(transcript_lines.slice(0, 15).join(''));
  fc.assert(fc.property(cut_text, fc.boolean(), ([whole, cuts], starts_with_screen) => {
    const bytes = encoder.encode(whole);
    const all = starts_with_screen ? new Uint8Array([...screen, ...bytes]) : bytes;
    const filter = without_first_screen(screen);
    let passed = [];
    const byte_cuts = [...new Set(cuts.map((cut) => encoder.encode(whole.slice(0, cut)).length
      + (starts_with_screen ? screen.length : 0)))];
    [0, ...byte_cuts].forEach((at, i) => {
      const { again, data: out } = filter(all.subarray(at, [...byte_cuts, all.length][i]));
      passed = again ? [...out] : [...passed, ...out];
    });
    // The screen, where the output starts with it, is dropped, and output that is only the
    // beginning of the screen waits for the rest; anything else comes through whole.
    const agrees = all.every((byte, i) => i >= screen.length || screen[i] === byte);
    const expected = !agrees ? all : all.subarray(Math.min(screen.length, all.length));
    assert.deepEqual(passed, [...expected]);
  }), settings);
});

test('the control-sequence filter lets no control character through to the log', () => {
  fc.assert(fc.property(cut_text, ([whole, cuts]) => {
    const state = { pending: '' };
    for (const part of pieces_of(whole, cuts)) {
      const { text: shown } = take_controls(part, state);
      assert.doesNotMatch(shown, /(?![\t\n])\p{Cc}/u);
    }
  }), settings);
});
