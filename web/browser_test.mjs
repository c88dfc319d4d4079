// The page in a real browser: headless Chromium (Debian's package) driven by playwright-core. The
// site is served on a free port, once with the isolation headers and once without them (then the
// page's service worker must supply them). A person's session is typed key by key and the screen is
// read through xterm's buffer: the figures, the umlaut, a Backspace correction, Ctrl-D at a prompt,
// and Enter starting the program again. A screenshot of each run goes into the output folder.
// With --measure it instead loads the page 10 times and prints the median time to the first prompt.
// Usage: node browser_test.mjs SITE_DIR OUTPUT_DIR [--measure]
import assert from 'node:assert/strict';
import { mkdir } from 'node:fs/promises';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import { serve } from './serve.mjs';

const [site, output, mode] = process.argv.slice(2);
const chromium_path = process.env.CHROMIUM ?? '/usr/bin/chromium';
const main_prompt = 'Waehlen Sie einen Menuepunkt:\\>';
const wait_ms = 15000;

// What the terminal shows, a string per line: xterm keeps trailing spaces and shows tabs as
// spaces, so both are compared in that form. Nothing while the page is (re)loading.
async function screen(page) {
  try {
    return await page.evaluate(() => {
      const buffer = window.entfernungen_terminal?.buffer.active;
      const lines = [];
      for (let i = 0; buffer && i < buffer.length; ++i) {
        lines.push(buffer.getLine(i).translateToString(true));
      }
      return lines;
    });
  } catch (error) {
    if (String(error).includes('Execution context was destroyed')) {
      return [];  // the page reloads once to become isolated
    }
    throw error;
  }
}

function last_line(lines) {
  const written = lines.filter((text) => text.trim() !== '');
  return written.length === 0 ? '' : written[written.length - 1].trimEnd();
}

// Waits until `done(lines)` holds for the screen.
async function wait_until(page, what, done) {
  const deadline = Date.now() + wait_ms;
  for (;;) {
    const lines = await screen(page);
    if (done(lines)) {
      return lines;
    }
    if (Date.now() > deadline) {
      throw new Error(`never saw ${what}; the screen:\n${lines.join('\n').trimEnd()}`);
    }
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

// Waits until the program shows `prompt` on its last line and waits for input there.
function wait_for_prompt(page, prompt) {
  return wait_until(page, `the prompt "${prompt}"`, (lines) => last_line(lines).endsWith(prompt));
}

function wait_for_text(page, text) {
  return wait_until(page, `"${text}"`, (lines) => lines.join('\n').includes(text));
}

// Types the keys one by one, as a person does, then Enter.
async function answer(page, keys) {
  await page.keyboard.type(keys, { delay: 10 });
  await page.keyboard.press('Enter');
}

async function launch() {
  return chromium.launch({
    executablePath: chromium_path,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
}

async function session(browser, url, name) {
  const context = await browser.newContext({ viewport: { width: 900, height: 720 } });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  await page.goto(url);
  let lines = await wait_for_prompt(page, main_prompt);
  assert.ok(await page.evaluate(() => window.crossOriginIsolated), 'the page is not isolated');
  // The screen was cleared, so the start screen's first rule is at the top.
  assert.equal(lines[0], '*'.repeat(54));
  await page.click('#terminal');

  // Light units: kilometres into light units.
  await answer(page, '3');
  await wait_for_prompt(page, main_prompt);
  await answer(page, '2');
  await wait_for_prompt(page, 'Geben Sie eine Entfernung in Kilometern ein:\\>');
  await answer(page, '384400');
  lines = await wait_for_prompt(page, main_prompt);
  for (const text of ['0 Lichtjahre', '0 Lichtminuten', '1.282220 Lichtsekunden']) {
    assert.ok(lines.includes(text), `missing "${text}"`);
  }

  // A star with kilometres.
  await answer(page, '1');
  await wait_for_prompt(page, main_prompt);
  await answer(page, '1');
  await wait_for_prompt(page, 'Waehlen Sie ein Ziel:\\>');
  await answer(page, '8');
  await wait_for_prompt(page, '1 ja    2 nein:\\>');
  await answer(page, '1');
  await wait_for_text(page, 'Pollux im Sternbild Zwillinge ist 321657968985086.188 Kilometer');
  await wait_for_prompt(page, 'Waehlen Sie ein Ziel:\\>');
  await answer(page, '0');
  await wait_for_prompt(page, main_prompt);

  // The Sun and a planet with the light time; the target is corrected with Backspace (19 -> 10).
  await answer(page, '2');
  await wait_for_prompt(page, main_prompt);
  await answer(page, '1');
  await wait_for_prompt(page, 'Bitte waehlen Sie einen Startplaneten aus:\\>');
  await answer(page, '3');
  await wait_for_prompt(page, 'Bitte waehlen Sie einen Zielplaneten aus:\\>');
  await page.keyboard.type('19', { delay: 10 });
  await page.keyboard.press('Backspace');
  await answer(page, '0');
  await wait_for_text(page, 'Die mittlere Entfernung des Planeten Erde zur Sonne beträgt 150000000 km');
  await wait_for_prompt(page, '1 ja    2 nein:\\>');
  await answer(page, '1');
  await wait_for_text(page, ' 8 Minuten und 20.346139 Sekunden');
  await wait_for_prompt(page, 'Bitte waehlen Sie einen Startplaneten aus:\\>');
  await answer(page, '0 0');
  await wait_for_prompt(page, main_prompt);

  // Ctrl-D at the prompt ends the input, and with it the program; Enter starts it again.
  await page.keyboard.press('Control+D');
  await wait_for_text(page, '[Programm beendet. Enter startet es neu.]');
  await page.screenshot({ path: join(output, `${name}.png`) });
  await page.keyboard.press('Enter');
  lines = await wait_for_prompt(page, main_prompt);
  assert.equal(lines[0], '*'.repeat(54));
  assert.ok(!lines.join('\n').includes('Programm beendet'), 'the terminal was not cleared');
  assert.deepEqual(errors, []);
  await context.close();
  console.log(`ok: ${name}`);
}

// Median time from loading the page to its first prompt, over 10 first visits (a new browser
// profile each, with nothing cached).
async function measure(browser, url) {
  const times = [];
  for (let i = 0; i < 10; ++i) {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(url);
    await page.waitForFunction(() => window.first_prompt_ms !== undefined, null, { timeout: wait_ms });
    times.push(await page.evaluate(() => window.first_prompt_ms));
    await context.close();
  }
  times.sort((a, b) => a - b);
  console.log(`first prompt after ${times.map((t) => t.toFixed(0)).join(', ')} ms; `
    + `median ${((times[4] + times[5]) / 2).toFixed(0)} ms`);
}

await mkdir(output, { recursive: true });
const browser = await launch();
try {
  console.log(`browser: Chromium ${browser.version()}`);
  for (const headers of mode === '--measure' ? [true] : [true, false]) {
    const server = await serve(site, 0, headers);
    const url = `http://127.0.0.1:${server.address().port}/`;
    try {
      if (mode === '--measure') {
        await measure(browser, url);
      } else {
        await session(browser, url, headers ? 'served-with-headers' : 'served-without-headers');
      }
    } finally {
      server.close();
    }
  }
} finally {
  await browser.close();
}
