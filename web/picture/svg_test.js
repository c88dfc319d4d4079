// Labels spread apart: worked out by hand for each case.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { spread } from './svg.js';

test('labels spread apart', () => {
  for (const [wanted, gap, low, high, placed] of [
    // Far enough apart: each where it wants to be.
    [[10, 50, 30], 10, 0, 100, [10, 50, 30]],
    // Three at one place: side by side around it.
    [[50, 50, 50], 10, 0, 100, [40, 50, 60]],
    // Two overlapping pairs that, set side by side, overlap each other: one group of four.
    [[20, 22, 34, 36], 10, 0, 100, [13, 23, 33, 43]],
    // Against the bounds, which a label's half does not cross.
    [[0, 1], 10, 0, 100, [5, 15]],
    [[100, 99, 98], 10, 0, 100, [95, 85, 75]],
    // A label of two lines takes twice the room: its middle is 15 from a single line's.
    [[50, 50, 50], [10, 20, 10], 0, 100, [35, 50, 65]],
  ]) {
    assert.deepEqual(spread(wanted, gap, low, high), placed, `${wanted}`);
  }
});
