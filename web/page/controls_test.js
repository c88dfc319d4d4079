// The page's reading of the program's control sequences: the screen clear empties the log, every
// other control sequence and control character is dropped, in pieces cut anywhere.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { take_controls } from './controls.js';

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
