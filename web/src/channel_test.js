// The messages between the page and the worker, and the page's reading of the program's control
// sequences. Run: node --test web/src/channel_test.js
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { END_OF_INPUT, to_page, to_worker } from './channel.js';
import { take_controls } from './controls.js';

test('messages carry their kind and what they name', () => {
  const bytes = new Uint8Array([51, 10]);
  const cases = [
    [to_worker.run('module', 'p.wasm', ['Lichtjahre']),
      { kind: 'run', module: 'module', wasm_url: 'p.wasm', units: ['Lichtjahre'] }],
    [to_worker.input(bytes), { kind: 'input', bytes }],
    [to_page.output(bytes), { kind: 'output', bytes, answers: [] }],
    [to_page.output(bytes, [{ kind: 'same' }]), { kind: 'output', bytes, answers: [{ kind: 'same' }] }],
    [to_page.read(), { kind: 'read' }],
    [to_page.exit(0), { kind: 'exit', status: 0, failure: null }],
    [to_page.exit(-1, 'kaputt'), { kind: 'exit', status: -1, failure: 'kaputt' }],
  ];
  for (const [message, expected] of cases) {
    assert.deepEqual(message, expected);
    // Every message survives the copy that postMessage makes.
    assert.deepEqual(structuredClone(message), expected);
  }
  assert.equal(END_OF_INPUT.length, 0);
});

// Each case: the output in pieces, then the text shown and whether the screen was cleared, per
// piece.
const control_cases = [
  { name: 'plain text', pieces: ['abc\n'], shown: [['abc\n', false]] },
  { name: 'screen clear', pieces: ['alt\x1b[H\x1b[2Jneu'], shown: [['neu', true]] },
  { name: 'clear cut in two', pieces: ['a\x1b[', '2Jb'], shown: [['a', false], ['b', true]] },
  { name: 'bell and controls dropped', pieces: ['Falsch!\x07\n\x00\x08x'],
    shown: [['Falsch!\nx', false]] },
  { name: 'other sequences dropped', pieces: ['\x1b[1mfett\x1b[0m'], shown: [['fett', false]] },
  { name: 'title string dropped', pieces: ['\x1b]0;Titel\x07text'], shown: [['text', false]] },
  { name: 'tab kept', pieces: ['1\tLicht'], shown: [['1\tLicht', false]] },
  { name: 'C1 controls dropped', pieces: ['a\x85b\x9bc'], shown: [['abc', false]] },
];

for (const c of control_cases) {
  test(`take_controls: ${c.name}`, () => {
    const state = { pending: '' };
    const shown = c.pieces.map((piece) => {
      const taken = take_controls(piece, state);
      return [taken.text, taken.cleared];
    });
    assert.deepEqual(shown, c.shown);
  });
}
