// The page worked from the keyboard alone: Tab leaves the screen for the keys
// and tools under it, Enter and Space press whichever has the focus, the
// program gets keys only while its screen has it, and after a failed load
// or a run the focus goes where the student goes on.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { test } from 'node:test';

import { openPage, shownPage, useBrowserAndServer, waitForEnd, waitForProgram, waits } from './support.js';

const shared = useBrowserAndServer();

const focused = (page) => page.evaluate(() => {
  const at = document.activeElement;
  return at.id || at.getAttribute('aria-label') || at.textContent;
});

// Presses `key` wherever the focus is and waits for the program's next wait.
async function pressOn(page, key) {
  const before = await waits(page);
  await page.keyboard.press(key);
  await page.waitForFunction((n) => !window.webCourse.running() || window.webCourse.waits > n, before);
}

const keyButton = (page, name) => page.getByRole('button', { name, exact: true });

test('on the module\'s screen Tab moves on to the keys and back, Enter and Space press a key, the keyboard types only into the screen', async () => {
  const { page, context, errors } = await openPage(shared.browser,
    shared.server.url('/index.html?program=acmodule&start'), { 'acmodule.progress-cell': '100' });
  await waitForProgram(page);
  assert.equal(await focused(page), 'monitor');
  await page.keyboard.press('Tab');
  assert.equal(await focused(page), 'F1', 'Tab leaves the screen for the first key');
  await page.keyboard.press('Shift+Tab');
  assert.equal(await focused(page), 'monitor', 'Shift+Tab goes back to it');

  await keyButton(page, 'F10').focus();
  await pressOn(page, 'Enter');
  assert.equal(await shownPage(page), 110, 'Enter on F10');
  await pressOn(page, ' ');
  assert.equal(await shownPage(page), 120, 'Space on F10');
  assert.equal(await focused(page), 'F10', 'the key keeps the focus');
  // ESC typed on the key would end the module; it is not the program's.
  await page.keyboard.press('Escape');
  await pressOn(page, 'Enter');
  assert.equal(await shownPage(page), 130, 'ESC went nowhere, Enter pressed F10 again');

  // A click gives the screen the keys again; a mouse press on a key leaves them there.
  await page.click('#monitor');
  await pressOn(page, 'F9');
  assert.equal(await shownPage(page), 120);
  const before = await waits(page);
  await keyButton(page, 'F10').click();
  await page.waitForFunction((n) => window.webCourse.waits > n, before);
  assert.equal(await focused(page), 'monitor', 'the mouse took no focus');
  await pressOn(page, 'Escape');
  assert.equal((await waitForEnd(page)).cell, 130);
  assert.deepEqual(errors, []);
  await context.close();
});

test('Large text and Full screen are pressed with Enter and Space, and by mouse leave the keyboard on the screen', async () => {
  const { page, context, errors } = await openPage(shared.browser,
    shared.server.url('/index.html?program=acmodule&start'), { 'acmodule.progress-cell': '100' },
    { viewport: { width: 390, height: 844 } });
  await waitForProgram(page);
  const pressed = (id) => page.getAttribute(`#${id}`, 'aria-pressed');
  // The control's state follows once the browser has said the change.
  const fullScreen = (on) => page.waitForFunction((on) => (document.fullscreenElement !== null) === on &&
    document.getElementById('full-screen').getAttribute('aria-pressed') === String(on), on);

  await page.keyboard.press('Shift+Tab');
  assert.equal(await focused(page), 'full-screen', 'Shift+Tab from the screen reaches the view controls');
  await page.keyboard.press('Enter');
  await fullScreen(true);
  assert.equal(await page.evaluate(() => document.fullscreenElement.id), 'screen', 'the screen fills the display');
  await page.keyboard.press(' ');
  await fullScreen(false);
  await page.keyboard.press('Shift+Tab');
  assert.equal(await focused(page), 'large-text');
  await page.keyboard.press('Enter');
  assert.equal(await pressed('large-text'), 'true', 'Enter on Large text');
  await page.keyboard.press(' ');
  assert.equal(await pressed('large-text'), 'false', 'and Space');
  assert.equal(await shownPage(page), 100, 'neither key went to the program');

  await page.click('#monitor');
  await page.click('#large-text');
  assert.equal(await pressed('large-text'), 'true');
  assert.equal(await focused(page), 'monitor', 'the mouse took no focus');
  await pressOn(page, 'F10');
  assert.equal(await shownPage(page), 110, 'the keyboard still types into the screen');
  assert.deepEqual(errors, []);
  await context.close();
});

test('tonweave\'s Copy link, Download WAV and Download picture are pressed with Enter and Space', async () => {
  const { page, context, errors } = await openPage(shared.browser,
    shared.server.url('/index.html?program=tonweave&waves=440:5:0,1320:2:90&start'), {},
    { permissions: ['clipboard-read', 'clipboard-write'], acceptDownloads: true });
  await waitForProgram(page);
  await pressOn(page, '0');
  await pressOn(page, 'Enter');
  const plotShown = () => page.evaluate(() => !document.getElementById('download-wav').disabled);
  assert.equal(await plotShown(), true);

  const download = async (id, key) => {
    await page.focus(`#${id}`);
    const [file] = await Promise.all([page.waitForEvent('download'), page.keyboard.press(key)]);
    return { name: file.suggestedFilename(), size: fs.statSync(await file.path()).size };
  };
  const wav = await download('download-wav', ' ');
  assert.equal(wav.name, 'tonweave-sum.wav');
  assert.ok(wav.size > 44, 'a sum, not a bare header');
  assert.equal((await download('download-picture', 'Enter')).name, 'tonweave-plot.png');
  assert.equal(await plotShown(), true, 'Enter pressed the button, not the plot\'s Enter');

  await page.focus('#copy-link');
  await page.keyboard.press('Enter');
  const link = shared.server.url('/index.html?program=tonweave&waves=440:5:0,1320:2:90');
  await page.waitForFunction((expected) => document.getElementById('table-link').value === expected, link);
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), link);

  await page.focus('#monitor');
  await pressOn(page, 'Enter');
  assert.equal(await plotShown(), false, 'on the screen Enter is the program\'s');
  assert.deepEqual(errors, []);
  await context.close();
});

test('Retry and Back after a failed load, and Resume after a run, are pressed from the keyboard', async () => {
  const { page, context } = await openPage(shared.browser, shared.server.url('/index.html'),
    { 'acmodule.progress-cell': '140', 'acmodule.adapter': 'ega' });
  let tries = 0;
  await page.route('**/acmodule.wasm', (route) => {
    tries += 1;
    return route.abort('internetdisconnected');
  });
  await page.focus('#start-course');
  await page.keyboard.press('Enter');
  await page.waitForSelector('#load-retry', { state: 'visible' });
  assert.equal(await focused(page), 'load-retry');
  await page.keyboard.press('Enter');
  await page.waitForSelector('#load-retry', { state: 'visible' });
  assert.equal(tries, 2, 'Enter on Retry loaded it again');
  assert.equal(await focused(page), 'load-retry', 'and the focus is back on Retry when that fails too');

  await page.keyboard.press('Tab');
  assert.equal(await focused(page), 'load-back');
  await page.keyboard.press(' ');
  await page.waitForSelector('#chooser', { state: 'visible' });
  assert.deepEqual(await page.evaluate(() => [document.activeElement.name, document.activeElement.value]),
    ['adapter', 'ega'], 'the focus is on the start page\'s first control, the chosen display');

  await page.unroute('**/acmodule.wasm');
  await page.focus('#start-course');
  await page.keyboard.press(' ');
  await waitForProgram(page);
  assert.equal(await shownPage(page), 140);
  await pressOn(page, 'F10');
  await pressOn(page, 'Escape');
  await waitForEnd(page);
  assert.deepEqual([await focused(page), await page.textContent('#start-course')],
    ['start-course', 'Resume at page 150']);
  await page.keyboard.press('Enter');
  await waitForProgram(page);
  assert.equal(await shownPage(page), 150, 'Enter on Resume');
  await context.close();
});
