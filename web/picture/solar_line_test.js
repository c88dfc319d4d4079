// The rows of the solar line's labels: none covers another in its row, none leaves the drawing.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { label_rows } from './solar_line.js';

test('crowded labels go up a row, the rest stay in the first, all inside the drawing', () => {
  // The Sun, Mercury, Venus, the Earth and Mars within 14 px, Jupiter and Pluto apart.
  const wanted = [16, 19.5, 22.6, 25, 30, 90, 380];
  const widths = [40, 44, 38, 30, 32, 48, 34];
  const placed = label_rows(wanted, widths, 400);
  assert.deepEqual(placed.map((label) => label.row), [0, 1, 2, 3, 4, 0, 0]);
  placed.forEach((label, index) => {
    assert.ok(label.x - widths[index] / 2 >= 2 && label.x + widths[index] / 2 <= 398, `${index}`);
  });
  // Labels of a row keep apart.
  for (let i = 0; i < placed.length; ++i) {
    for (let j = i + 1; j < placed.length; ++j) {
      if (placed[i].row === placed[j].row) {
        const gap = Math.abs(placed[i].x - placed[j].x) - (widths[i] + widths[j]) / 2;
        assert.ok(gap >= 6, `${i} and ${j} ${gap} px apart`);
      }
    }
  }
  // A label at the right edge moves inward.
  assert.deepEqual(label_rows([399], [60], 400), [{ x: 368, row: 0 }]);
});
