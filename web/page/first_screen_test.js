// The filter that drops the worker's copy of the first screen, fed the worker's output in the
// pieces each case gives. Run: node --test web/page/first_screen_test.js
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { without_first_screen } from './first_screen.js';

const bytes = (text) => new TextEncoder().encode(text);
const text = (data) => new TextDecoder().decode(data);
const screen = bytes('\x1b[2JMenü\n1\tLicht\n:\\> ');

// Each case: the worker's output in pieces; what the log gets; whether it is shown again.
const cases = [
  { name: 'the screen in one piece', pieces: ['\x1b[2JMenü\n1\tLicht\n:\\> '], shown: [''] },
  {
    name: 'the screen and more in one piece',
    pieces: ['\x1b[2JMenü\n1\tLicht\n:\\> 42\n'],
    shown: ['42\n'],
  },
  {
    // Cut inside the escape sequence and inside the two bytes of the "ü".
    name: 'the screen in pieces cut anywhere',
    pieces: [
      [0x1b, 0x5b], [0x32, 0x4a, 0x4d, 0x65, 0x6e, 0xc3], [0xbc], '\n1\tLicht\n:\\', '> ', 'a',
    ],
    shown: ['', '', '', '', '', 'a'],
  },
  {
    name: 'different in the first byte',
    pieces: ['Fehler\n', 'mehr'],
    shown: ['Fehler\n', 'mehr'],
    again: [true, false],
  },
  {
    name: 'different after a matching piece',
    pieces: ['\x1b[2JMenü\n', '2\tLicht\n'],
    shown: ['', '\x1b[2JMenü\n2\tLicht\n'],
    again: [false, true],
  },
  {
    name: 'shorter, then ended',
    pieces: ['\x1b[2JMen'],
    shown: [''],
  },
];

for (const { name, pieces, shown, again = [] } of cases) {
  test(name, () => {
    const filter = without_first_screen(screen);
    pieces.forEach((piece, i) => {
      const data = typeof piece === 'string' ? bytes(piece) : new Uint8Array(piece);
      const result = filter(data);
      assert.equal(text(result.data), shown[i], `piece ${i}`);
      assert.equal(result.again, again[i] ?? false, `piece ${i} shown again`);
    });
  });
}

test('no first screen: everything passes', () => {
  const filter = without_first_screen(null);
  assert.deepEqual(filter(bytes('abc')), { again: false, data: bytes('abc') });
});
