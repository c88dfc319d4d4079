// The menus read from the program's own output as transcripts hold it: every menu's entries, the
// yes-or-no questions, and no entries where a prompt asks for a distance or stands after lines
// that only look like a menu (the split of kilometres).
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { test } from 'node:test';
import { read_page_data } from '../tools/page_data.mjs';
import { asks_for_distance, read_menu } from './choices.js';

const { texts } = await read_page_data();
// Each prompt of a transcript, with the output before it since the previous prompt.
async function prompts_of(name) {
  const text = await readFile(new URL(`../../tests/transcripts/${name}.out`, import.meta.url),
    'latin1');
  return text.split(texts.prompt_end).slice(0, -1);
}
const numbers = (entries) => entries.map((entry) => entry.number).join(' ');

test('the main menu, the light menu, the unit menu and the split\'s prompt', async () => {
  const [main, light, units, amount, main_again] = await prompts_of('light_units_one_each');
  assert.deepEqual(read_menu(main), [
    { number: '1', text: 'Entfernungen unserer Sonne zu einer anderen Sonne' },
    { number: '2', text: 'Entfernungen innerhalb unseres Sonnensystems' },
    { number: '3', text: 'Lichtentfernungen' },
    { number: '0', text: 'Beenden' }]);
  assert.equal(numbers(read_menu(light)), '1 2 0');
  assert.deepEqual(read_menu(units).map((entry) => `${entry.number} ${entry.text}`), [
    '1 Sekunden', '2 Minuten', '3 Stunden', '4 Tagen', '5 Wochen', '6 Monaten', '7 Jahren',
    '0 Abbruch']);
  const question = (block) => block.slice(block.lastIndexOf('\n') + 1);
  assert.ok(asks_for_distance(question(amount), texts));
  assert.ok(!asks_for_distance(question(units), texts));
  assert.equal(numbers(read_menu(main_again)), '1 2 3 0');
});

test('the split of kilometres is no menu; the main menu after it is', async () => {
  const prompts = await prompts_of('km_splits');
  const km = prompts.find((block) => block.endsWith(texts.km_question.replace(/^\n/, '')));
  assert.ok(asks_for_distance(km.slice(km.lastIndexOf('\n') + 1), texts));
  const after = prompts[prompts.indexOf(km) + 1];
  assert.match(after, /\n1 Lichtjahre\n0 Lichtmonate\n/);
  assert.equal(numbers(read_menu(after)), '1 2 3 0');
});

test('the star and planet selections and the yes-or-no questions', async () => {
  const stars = await prompts_of('star_answers');
  const selection = read_menu(stars[2]);
  assert.equal(selection.length, 25);
  assert.deepEqual(selection.slice(0, 2), [{ number: '1', text: 'Bungula' },
    { number: '2', text: 'Sirius' }]);
  assert.deepEqual(selection.at(-1), { number: '0', text: 'Abbruch' });
  assert.deepEqual(read_menu(stars[3]), [{ number: '1', text: 'ja' }, { number: '2', text: 'nein' }]);
  const planets = await prompts_of('planet_sun_with_light_time');
  assert.equal(numbers(read_menu(planets[2])), '1 2 3 4 5 6 7 8 9 10 0');
  // The target's prompt stands right after the start's: no menu of its own.
  assert.deepEqual(read_menu(planets[3]), []);
  assert.equal(numbers(read_menu(planets[4])), '1 2');
});
