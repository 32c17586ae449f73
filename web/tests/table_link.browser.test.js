// tonweave's table in a link: a teacher's link fills the table, a malformed
// one is reported on the start page, Copy link gives the table as it stands,
// and while a plot is shown its sum and picture download as the native
// program writes them.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';

import {
  NATIVE_BIN, decodePng, firstDifference, screenText, type, useBrowserAndServer, waitForProgram,
} from './support.js';

const shared = useBrowserAndServer();

async function open(route, options = {}) {
  const context = await shared.browser.newContext(options);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(shared.server.url(route));
  return { context, page, errors };
}

// The table as tonweave describes it: a row for each entry that holds a
// wave ("1; 440.00 Hz; 5.00; 0 degrees"), then the line that names the empty ones.
async function tableRows(page) {
  const lines = await screenText(page);
  return lines.filter((line) => /^\d+; /.test(line)).concat(lines.filter((line) => / empty\.$/.test(line)));
}

const FIRST_ROWS = ['1; 440.00 Hz; 5.00; 0 degrees', '3; 1320.50 Hz; 2.00; 90 degrees', 'Entries 2 and 4 to 10 are empty.'];

test('a link with waves fills the table: described on the start page, then in tonweave', async () => {
  const { context, page, errors } = await open('/index.html?program=tonweave&waves=440:5:0,0:0:0,1320.5:2:90');
  await page.waitForSelector('#waves-given', { state: 'visible' });
  assert.equal(await page.textContent('#waves-given'),
    'This link starts tonweave with 2 waves: 440 Hz at amplitude 5, phase 0°; 1320.5 Hz at amplitude 2, phase 90°.');
  assert.equal(await page.isVisible('#waves-problem'), false);
  await page.click('#start-tonweave');
  await waitForProgram(page);
  assert.deepEqual(await tableRows(page), FIRST_ROWS);
  await context.close();

  const started = await open('/index.html?program=tonweave&waves=440:5:0,0:0:0,1320.5:2:90&start');
  await waitForProgram(started.page);
  assert.deepEqual(await tableRows(started.page), FIRST_ROWS, 'with &start at once');
  assert.deepEqual([...errors, ...started.errors], []);
  await started.context.close();
});

test('a malformed waves link is reported on the start page and starts nothing', async () => {
  const cases = [
    ['440:5:0,880:11:0', 'wave 2: the amplitude "11" is not a number from 0 to 10'],
    ['440:5', 'wave 1: a wave is three values, frequency:amplitude:phase, not "440:5"'],
    ['440:5:0;880:5:0', 'wave 1: a wave is three values, frequency:amplitude:phase, not "440:5:0;880:5:0"'],
    ['', 'wave 1: a wave is three values, frequency:amplitude:phase, not ""'],
  ];
  for (const [waves, problem] of cases) {
    const { context, page, errors } = await open(
      `/index.html?program=tonweave&waves=${encodeURIComponent(waves)}&start`);
    await page.waitForSelector('#waves-problem', { state: 'visible' });
    assert.equal(await page.textContent('#waves-problem'),
      `The link's table of waves cannot be used (${problem}), so tonweave starts with an empty table.`, waves);
    assert.equal(await page.isVisible('#waves-given'), false, waves);
    assert.equal(await page.isVisible('#chooser'), true, `${waves}: the start page stays`);
    assert.equal(await page.evaluate(() => window.webCourse.running() || window.webCourse.waits > 0), false, waves);
    // Started by hand, tonweave has the empty table.
    await page.click('#start-tonweave');
    await waitForProgram(page);
    assert.deepEqual(await tableRows(page), ['All ten entries are empty.'], waves);
    assert.deepEqual(errors, [], waves);
    await context.close();
  }
});

test('a malformed link is reported in the language of the page, tonweave\'s own words too', async () => {
  const { context, page, errors } = await open('/index.html?lang=de&program=tonweave&waves=440:5:0,880:11:0&start');
  await page.waitForSelector('#waves-problem', { state: 'visible' });
  assert.equal(await page.textContent('#waves-problem'), 'Die Wellentabelle des Links ist nicht verwendbar ' +
    '(Welle 2: die Amplitude "11" ist keine Zahl von 0 bis 10); tonweave beginnt daher mit einer leeren Tabelle.');
  assert.deepEqual(errors, []);
  await context.close();
});

test('Copy link gives the table as it stands, and that link opens it again', async () => {
  const { context, page, errors } = await open('/index.html?program=tonweave&waves=440:5:0&start',
    { permissions: ['clipboard-read', 'clipboard-write'] });
  await waitForProgram(page);
  await type(page, '2\n660\n2.5\n90\n');
  await page.click('#copy-link');
  const expected = shared.server.url('/index.html?program=tonweave&waves=440:5:0,660:2.5:90');
  assert.equal(await page.inputValue('#table-link'), expected);
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), expected);
  assert.match(await page.textContent('#tools-status'), /^The link to this table is copied/);

  await page.goto(`${expected}&start`);
  await waitForProgram(page);
  assert.deepEqual(await tableRows(page),
    ['1; 440.00 Hz; 5.00; 0 degrees', '2; 660.00 Hz; 2.50; 90 degrees', 'Entries 3 to 10 are empty.']);

  // An emptied table is a link without waves.
  await type(page, '22\n');
  await page.click('#copy-link');
  assert.equal(await page.inputValue('#table-link'), shared.server.url('/index.html?program=tonweave'));
  assert.deepEqual(errors, []);
  await context.close();
});

// What the native program writes for the same table and keys.
function nativeExport(adapter, waves) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'web-native-export-'));
  execFileSync(path.join(NATIVE_BIN, 'tonweave'),
    ['--headless', `--adapter=${adapter}`, `--waves=${waves}`, '--wav=sum.wav', '--plot=plot.png', '--keys=0\n\n99\n'],
    { cwd: folder, stdio: 'ignore' });
  const files = { wav: fs.readFileSync(path.join(folder, 'sum.wav')), png: fs.readFileSync(path.join(folder, 'plot.png')) };
  fs.rmSync(folder, { recursive: true, force: true });
  return files;
}

async function downloaded(page, button) {
  const [download] = await Promise.all([page.waitForEvent('download'), page.click(button)]);
  return { name: download.suggestedFilename(), bytes: fs.readFileSync(await download.path()) };
}

test('while a plot is shown, its sum and its picture download as natively', async () => {
  const waves = '440:5:0,1320:2:90';
  const { context, page, errors } = await open(`/index.html?program=tonweave&adapter=cga&waves=${waves}&start`);
  await waitForProgram(page);
  const disabled = () => page.evaluate(() =>
    ['download-wav', 'download-picture'].map((id) => document.getElementById(id).disabled));
  assert.deepEqual(await disabled(), [true, true], 'no plot yet');
  await type(page, '0\n');
  assert.deepEqual(await disabled(), [false, false], 'the plot is shown');
  const native = nativeExport('cga', waves);

  const wav = await downloaded(page, '#download-wav');
  assert.equal(wav.name, 'tonweave-sum.wav');
  assert.deepEqual(wav.bytes.subarray(0, 44), native.wav.subarray(0, 44), 'the same header');
  assert.equal(wav.bytes.length, native.wav.length);
  // The browser's sine may differ from the native one in the last bit.
  let most = 0;
  for (let at = 44; at < wav.bytes.length; at += 2)
    most = Math.max(most, Math.abs(wav.bytes.readInt16LE(at) - native.wav.readInt16LE(at)));
  assert.ok(most <= 1, `samples differ by up to ${most}`);

  assert.equal(await page.textContent('#tools-status'), 'tonweave-sum.wav has been offered to the browser\'s ' +
    'downloads. If it does not arrive, the browser may be asking, beside the address bar, whether this site may ' +
    'download files.');
  assert.equal(await page.locator('#tools-status a').count(), 0, 'no link out of a page of its own');

  const picture = await downloaded(page, '#download-picture');
  assert.equal(picture.name, 'tonweave-plot.png');
  const shown = decodePng(picture.bytes);
  assert.deepEqual([shown.width, shown.height], [640, 480]);
  assert.equal(firstDifference(shown, decodePng(native.png)), null);

  await type(page, '\n');
  assert.deepEqual(await disabled(), [true, true], 'back at the table');
  assert.deepEqual(errors, []);
  await context.close();
});

test('in a frame that holds downloads back, the page says what to do and links to tonweave in a tab of its own', async () => {
  const waves = '440:5:0,1320:2:90';
  const context = await shared.browser.newContext();
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  // An LMS's frame, sandboxed without allow-downloads.
  await page.route('**/framed.html', (route) => route.fulfill({
    contentType: 'text/html',
    body: '<!doctype html><title>LMS</title><iframe sandbox="allow-scripts allow-same-origin allow-popups" ' +
      `width="900" height="700" src="/index.html?program=tonweave&waves=${waves}&start"></iframe>`,
  }));
  await page.goto(shared.server.url('/framed.html'));
  const frame = page.frame({ url: /index\.html/ });
  await waitForProgram(frame);
  await type(page, '0\n', frame);
  let arrived = false;
  page.on('download', () => { arrived = true; });
  await frame.click('#download-wav');
  await page.waitForTimeout(1000);
  assert.equal(arrived, false, 'the sandbox holds the file back');
  assert.equal(await frame.textContent('#tools-status'), 'tonweave-sum.wav has been offered to the browser\'s ' +
    'downloads. If it does not arrive, the frame around this page may not allow downloads: open tonweave in a tab ' +
    'of its own with this table, plot it and download it there. Should the download be held back there too, press ' +
    'Copy link and paste the link into a new tab yourself.');
  const away = frame.locator('#tools-status a');
  assert.equal(await away.getAttribute('target'), '_blank');
  assert.equal(await away.getAttribute('href'), shared.server.url(`/index.html?program=tonweave&waves=${waves}&start`));

  const [tab] = await Promise.all([context.waitForEvent('page'), away.click()]);
  await waitForProgram(tab);
  assert.deepEqual(await tableRows(tab),
    ['1; 440.00 Hz; 5.00; 0 degrees', '2; 1320.00 Hz; 2.00; 90 degrees', 'Entries 3 to 10 are empty.']);
  assert.deepEqual(errors, []);
  await context.close();
});
