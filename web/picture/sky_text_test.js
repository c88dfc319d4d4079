// The words of the view from above, written out by hand.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { german_day, light_words, sky_words } from './sky_text.js';

test('days and light times in words', () => {
  assert.equal(german_day({ year: 2026, month: 12, day: 14 }), '14.12.2026');
  assert.equal(german_day({ year: 1800, month: 1, day: 1 }), '01.01.1800');
  for (const [seconds, words] of [
    [531.0, '8 Minuten und 51 Sekunden'],
    [0.4, '0 Sekunden'],
    [61, '1 Minute und 1 Sekunde'],
    [3600, '1 Stunde, 0 Minuten und 0 Sekunden'],
    [4538.4, '1 Stunde, 15 Minuten und 38 Sekunden'],
    [59.6, '1 Minute und 0 Sekunden'],
  ]) {
    assert.equal(light_words(seconds), words, `${seconds} s`);
  }
});

test('the pair on the day, beside the program\'s figures', () => {
  // 159,191,779 km at 299792.46 km/s: 531.0 s.
  assert.equal(sky_words({ year: 2026, month: 12, day: 14 },
    { kind: 'pair', near: 'Erde', far: 'Mars', conjunction_km: '78000000',
      opposition_km: '378000000' }, 159191779, 159191779 / 299792.46),
  'Am 14.12.2026 sind Erde und Mars etwa 159 Millionen km voneinander entfernt; das Licht braucht '
    + '8 Minuten und 51 Sekunden. Das Programm nennt 78 Millionen km, wenn beide auf derselben '
    + 'Seite der Sonne stehen (Konjunktion), und 378 Millionen km auf entgegengesetzten Seiten '
    + '(Opposition).');
  // 147,267,166 km: 491.2 s.
  assert.equal(sky_words({ year: 2026, month: 12, day: 14 },
    { kind: 'sun', near: 'Erde', program_km: '150000000' }, 147267166, 147267166 / 299792.46),
  'Am 14.12.2026 ist Erde etwa 147 Millionen km von der Sonne entfernt; das Licht braucht '
    + '8 Minuten und 11 Sekunden. Das Programm nennt im Mittel 150 Millionen km.');
});
