// What a student who cannot see the screen is given: Chromium's accessibility
// tree of the live region under the screen, read as a screen reader reads
// it, on a lesson page, a quiz, a sweep and tonweave's table and plot; and
// axe's checks of every page the site shows.
import assert from 'node:assert/strict';
import path from 'node:path';
import { test } from 'node:test';

import { NODE_MODULES, openPage, press, pressAll, spoken, useBrowserAndServer, waitForProgram } from './support.js';

const shared = useBrowserAndServer();

// axe's rules for WCAG 2.1 A and AA and its best practices, as failures
// "rule: the first element's selector".
async function axeViolations(page) {
  await page.addScriptTag({ path: path.join(NODE_MODULES, 'axe-core', 'axe.min.js') });
  const violations = await page.evaluate(async () => {
    const result = await window.axe.run(document, {
      runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'best-practice'] },
    });
    return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  });
  return violations;
}

test('axe finds nothing wrong on the start page, the module, a quiz, tonweave and a failed load', async () => {
  const course = (cell) => openPage(shared.browser, shared.server.url('/index.html?program=acmodule&start'),
    { 'acmodule.progress-cell': String(cell) });
  const screens = [
    { why: 'the start page', open: () => openPage(shared.browser, shared.server.url('/index.html')) },
    { why: 'page 140', open: () => course(140), keys: [] },
    { why: 'quiz 320 with F3 marked', open: () => course(320), keys: ['F3'] },
    { why: 'the capacitor sweep', open: () => course(396), keys: ['F1'] },
    { why: 'tonweave\'s table', open: () => openPage(shared.browser,
      shared.server.url('/index.html?program=tonweave&waves=440:5:0&start')), keys: [] },
    { why: 'tonweave\'s plot', open: () => openPage(shared.browser,
      shared.server.url('/index.html?program=tonweave&waves=440:5:0&start')), keys: ['0', 'Enter'] },
  ];
  for (const { why, open, keys } of screens) {
    const { page, context } = await open();
    if (keys) {
      await waitForProgram(page);
      await pressAll(page, keys);
    }
    assert.deepEqual(await axeViolations(page), [], why);
    await context.close();
  }

  const { page, context } = await openPage(shared.browser, shared.server.url('/index.html'));
  await page.route('**/tonweave.wasm', (route) => route.abort('internetdisconnected'));
  await page.click('#start-tonweave');
  await page.waitForSelector('#load-retry', { state: 'visible' });
  assert.deepEqual(await axeViolations(page), [], 'a failed load');
  await context.close();
});

const openCourse = async (cell) => {
  const opened = await openPage(shared.browser, shared.server.url('/index.html?program=acmodule&start'),
    { 'acmodule.progress-cell': String(cell) });
  await waitForProgram(opened.page);
  return opened;
};
const said = (page) => spoken(page, '#screen-text');

test('page 140 is said as its heading, its text as one paragraph and its picture in words', async () => {
  const { page, context } = await openCourse(140);
  const lines = await said(page);
  assert.equal(lines[0], 'heading 2: Page 140');
  assert.equal(lines[1], 'Now we give the parts values: a capacitor of 100 uF and a resistor of 4 ohms, about the ' +
    'impedance of a small speaker. With these values we can work out how the voltage E divides at a few ' +
    'frequencies, starting at the lowest of all.');
  const picture = lines.find((line) => line.startsWith('Picture: '));
  assert.ok(picture, JSON.stringify(lines));
  for (const label of ['E', 'f', 'Vr', 'Vc', '100 uF', '4 ohms'])
    assert.match(picture, new RegExp(`\\b${label}\\b`), `the picture's "${label}"`);
  for (const label of ['Vr', 'Vc', 'f', 'E', '100 uF', '4 ohms'])
    assert.ok(!lines.includes(label), `"${label}" is not said on its own`);
  await context.close();
});

test('quiz 320 is said as its question and its choices, marked or not, and the next page says whether it was right', async () => {
  const choices = (marked) => ['0.003 ohms', '0.31 ohms', '3.18 ohms', '31.8 ohms', '314 ohms']
    .map((text, i) => `item: F${i + 1}: ${text}, ${marked.includes(i + 1) ? 'marked' : 'not marked'}`);
  const expected = (marked) => ['heading 2: Page 320',
    'What is the impedance of a 50 microfarad capacitor at 1000 hz? (Zc = 1 / (2 x Pi x f x C))',
    'list: Choices', ...choices(marked)];
  const { page, context } = await openCourse(320);
  const before = await said(page);
  assert.deepEqual(before.slice(0, 8), expected([]));
  await pressAll(page, ['F1', 'F3']);
  const after = await said(page);
  assert.deepEqual(after.slice(0, 8), expected([1, 3]));
  assert.deepEqual(after.slice(8), before.slice(8), 'the rest stays as it was');
  await press(page, 'F10');
  const next = await said(page);
  assert.equal(next[0], 'heading 2: Page 10000');
  assert.match(next[1], /^You have chosen an incorrect answer\./);
  await context.close();

  const right = await openCourse(320);
  await pressAll(right.page, ['F3', 'F10']);
  assert.deepEqual((await said(right.page)).slice(0, 2),
    ['heading 2: Page 330', 'Congratulations! You have answered the question correctly.']);
  await right.context.close();
});
