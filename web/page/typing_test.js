// The page's changes to a typed line and the lines of a worksheet's address.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { address_for, lines_of_address, with_decimal_points } from './typing.js';

test('a comma between digits becomes a point, any other comma stays', () => {
  const cases = [
    ['4,2', '4.2', true],
    ['3 1 7 4,25', '3 1 7 4.25', true],
    ['1,5e3 2,0', '1.5e3 2.0', true],
    ['4,', '4,', false],
    [',5', ',5', false],
    ['a,b 1, 2', 'a,b 1, 2', false],
    ['4.2', '4.2', false],
    ['', '', false],
  ];
  for (const [typed, sent, changed] of cases) {
    assert.deepEqual(with_decimal_points(typed), { line: sent, changed }, typed);
  }
});

test('the lines of an address, and the address of lines', () => {
  assert.deepEqual(lines_of_address('?eingabe=1+1+2'), ['1 1 2']);
  assert.deepEqual(lines_of_address('?eingabe=3%0A2%0A384400'), ['3', '2', '384400']);
  assert.deepEqual(lines_of_address('?x=1'), []);
  assert.deepEqual(lines_of_address(''), []);
  // Markup in an address is only text to type.
  assert.deepEqual(lines_of_address('?eingabe=%3Cb%3E1'), ['<b>1']);
  assert.equal(address_for('https://schule.example/entfernungen/?eingabe=9#picture', ['1', '1', '2']),
    'https://schule.example/entfernungen/?eingabe=1+1+2');
  assert.deepEqual(lines_of_address(new URL(address_for('http://h/', ['3 2', '1e3'])).search),
    ['3 2 1e3']);
});
