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
