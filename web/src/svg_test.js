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
    // Against the bounds.
    [[0, 1], 10, 0, 100, [0, 10]],
    [[100, 99, 98], 10, 0, 100, [100, 90, 80]],
  ]) {
    assert.deepEqual(spread(wanted, gap, low, high), placed, `${wanted}`);
  }
});
