// The answers read from the program's golden transcripts, in one piece and a character at a time:
// every answer, in order, with the figures as the transcript shows them. The reader's patterns are
// made from the texts that the page data generator takes from the program's sources, so this fails
// should those texts and the transcripts drift apart.
// Run: PAGE_DATA_PROGRAM=build/page_data node --test web/worker/answers_test.js
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { test } from 'node:test';
import { read_page_data } from '../tools/page_data.mjs';
import { open_answer_reader } from './answers.js';

const data = await read_page_data();
const reading = { texts: data.texts, units: data.light_units.map((unit) => unit.unit) };
const units = ['Lichtsekunden', 'Lichtminuten', 'Lichtstunden', 'Lichttage', 'Lichtwochen',
  'Lichtmonate', 'Lichtjahre'];
const time = (hours, minutes, seconds) => ({ hours, minutes, seconds });
const split = (...counts) => ({ kind: 'to_light', counts });

const cases = [
  ['star_answers', [
    { kind: 'star', name: 'Bungula', light_years: '4.3' },
    { kind: 'star', name: 'Bungula', light_years: '4.3' },
    { kind: 'star', name: 'Bungula', light_years: '4.3' },
  ]],
  ['star_list', [{ kind: 'star_list' }]],
  ['planet_list', [{ kind: 'planet_list' }]],
  ['planet_pairs_near_first', [
    { kind: 'pair', near: 'Merkur', far: 'Venus', conjunction_km: '50000000',
      opposition_km: '166000000' },
    { kind: 'pair_light', conjunction: time(0, 2, 46.782046), opposition: time(0, 9, 13.716394) },
    { kind: 'pair', near: 'Neptun', far: 'Pluto', conjunction_km: '1402000000',
      opposition_km: '10398000000' },
    { kind: 'pair_light', conjunction: time(1, 17, 56.568583), opposition: time(9, 38, 3.994387) },
    // "0" and "0" leave the selection with the 0 km line: no answer.
  ]],
  ['planet_sun_with_light_time', [
    { kind: 'sun', name: 'Erde', km: '150000000' },
    { kind: 'sun_light', name: 'Erde', time: time(0, 8, 20.346139) },
    { kind: 'sun', name: 'Erde', km: '150000000' },
    { kind: 'sun_light', name: 'Erde', time: time(0, 8, 20.346139) },
  ]],
  // Jupiter and Jupiter: 0 km and the selection again, an answer; "0 0", "12 12" and two numbers
  // beyond the range write the same line and leave, which is none.
  ['planet_equal_numbers', [{ kind: 'same' }]],
  ['light_units_one_each', units.map((unit, at) => ({
    kind: 'to_km',
    amount: '1.0',
    unit,
    km: ['299792.46', '17987547.60', '1.07925e+09', '2.59021e+10', '1.81314e+11', '7.77062e+11',
      '9.46053e+12'][at],
  }))],
  // Shortest unit first: light-seconds as written, then minutes up to years.
  ['km_splits', [
    split('23.217285', '51', '19', '6', '2', '0', '1'),
    split('35.640930', '55', '0', '0', '0', '0', '0'),
    split('1.000692', '0', '0', '0', '0', '0', '0'),
    split('1.282220', '0', '0', '0', '0', '0', '0'),
    split('0.000000', '0', '0', '0', '0', '0', '0'),
    split('0.000000', '0', '0', '0', '0', '0', '0'),
    split('20.359231', '20', '4', '4', '0', '4', '105702'),
  ]],
  ['light_negative_amount', [
    { kind: 'to_km', amount: '-2.5', unit: 'Lichttage', km: '-6.47552e+10' },
  ]],
  // Menus, wrong input and the end: no answer.
  ['main_wrong_choices', []],
  ['star_selection_out_of_range', []],
];

// The answers in the transcript (its "ä" is the byte 0xE4), read from pieces of `piece`
// characters.
async function answers_in(name, piece) {
  const text = await readFile(new URL(`../../tests/transcripts/${name}.out`, import.meta.url),
    'latin1');
  const answers = [];
  const reader = open_answer_reader(reading, (answer) => answers.push(answer));
  for (let at = 0; at < text.length; at += piece ?? text.length) {
    reader.write(text.slice(at, at + (piece ?? text.length)));
  }
  return answers;
}

test('the light units are the program\'s', () => {
  assert.deepEqual(reading.units, units);
});

for (const [name, expected] of cases) {
  test(name, async () => {
    assert.deepEqual(await answers_in(name), expected, 'in one piece');
    assert.deepEqual(await answers_in(name, 1), expected, 'a character at a time');
  });
}

test('every star in kilometres', async () => {
  const answers = await answers_in('star_all_in_km', 7);
  assert.equal(answers.length, 48);
  assert.deepEqual(answers.slice(0, 4), [
    { kind: 'star', name: 'Bungula', light_years: '4.3' },
    { kind: 'star_km', name: 'Bungula', km: '40680274352566.445' },
    { kind: 'star', name: 'Sirius', light_years: '8.7' },
    { kind: 'star_km', name: 'Sirius', km: '82306596141731.203' },
  ]);
  assert.deepEqual(answers.filter((answer) => answer.kind === 'star_km').length, 24);
});
