// The browser draws what the native program draws: at every wait for a key
// of the same run, the page's frame equals the native headless snapshot,
// palette index for palette index, in the four display modes.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
  COURSE, LAUNCH_TAG, PAGES, decodePng, firstDifference, nativeSnapshots, openPage, pageBefore, press,
  useBrowserAndServer, waitForProgram, webFrame,
} from './support.js';

const shared = useBrowserAndServer();

// Keys as the page presses them and as a native key script names them.
const SCRIPT_NAMES = { Enter: '<ENTER>', Escape: '<ESC>' };
const scriptOf = (keys) => keys.map((key) => SCRIPT_NAMES[key] || (key.length > 1 ? `<${key}>` : key)).join('');

// Compares the frames of one run: the first page, then one frame after each key.
async function compareRun({ program, adapter, startPage = null, keys }) {
  const storage = startPage === null ? {} : { 'acmodule.progress-cell': String(startPage) };
  const { page, context, errors } = await openPage(
    shared.browser, shared.server.url(`/index.html?program=${program}&adapter=${adapter}&start`), storage);
  await waitForProgram(page);
  const native = nativeSnapshots(program, { adapter, keys: scriptOf(keys), startPage });
  assert.ok(native.length >= keys.length + 1, `the native run took ${native.length} snapshots`);
  for (let step = 0; step <= keys.length; ++step) {
    if (step > 0) await press(page, keys[step - 1]);
    const where = step === 0 ? 'the first screen' : `after ${keys.slice(0, step).join(' ')}`;
    assert.equal(firstDifference(await webFrame(page), native[step]), null, `${adapter}, ${where}`);
  }
  assert.deepEqual(errors, []);
  await context.close();
}

const ADAPTERS = ['vga', 'ega', 'cga', 'hercules'];

// The sixteen colours; the two-colour modes show 0 black and 1 white.
const PALETTE = [0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
                 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF];
const TWO_COLOURS = [0x000000, 0xFFFFFF];

test('the canvas shows each palette index in its colour, as a 4:3 picture', async () => {
  const cases = [['vga', PALETTE, 640, 480], ['ega', PALETTE, 640, 350], ['cga', TWO_COLOURS, 640, 200],
                 ['hercules', TWO_COLOURS, 720, 348]];
  for (const [adapter, colours, width, height] of cases) {
    const url = shared.server.url(`/index.html?program=acmodule&adapter=${adapter}&start`);
    const { page, context } = await openPage(shared.browser, url, { 'acmodule.progress-cell': '140' });
    await waitForProgram(page);
    const frame = await webFrame(page);
    const shown = await page.evaluate(() => {
      const canvas = document.getElementById('monitor');
      const rgba = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      const rgb = [];
      for (let i = 0; i < rgba.length; i += 4) rgb.push((rgba[i] << 16) | (rgba[i + 1] << 8) | rgba[i + 2]);
      const box = canvas.getBoundingClientRect();
      return { width: canvas.width, height: canvas.height, rgb, aspect: box.width / box.height };
    });
    assert.deepEqual([frame.width, frame.height, shown.width, shown.height], [width, height, width, height], adapter);
    const used = new Set();
    for (let i = 0; i < frame.indices.length; ++i) {
      used.add(frame.indices[i]);
      if (shown.rgb[i] !== colours[frame.indices[i]])
        assert.fail(`${adapter}: index ${frame.indices[i]} at ${i % width}, ${Math.floor(i / width)} ` +
                    `shows as ${shown.rgb[i].toString(16)}`);
    }
    assert.ok(used.size >= Math.min(colours.length, 5), `${adapter} uses ${used.size} colours on page 140`);
    assert.ok(Math.abs(shown.aspect - 4 / 3) < 0.01, `${adapter} is shown ${shown.aspect.toFixed(3)} : 1`);
    await context.close();
  }
});

test('lesson pages, a quiz and its selection look the same as natively', async () => {
  for (const adapter of ADAPTERS)
    await compareRun({ program: 'acmodule', adapter, startPage: 130, keys: ['F10', 'F9', 'F10', 'F10'] });
  for (const adapter of ADAPTERS)
    await compareRun({ program: 'acmodule', adapter, startPage: pageBefore(COURSE.mainQuizzes[0]),
      keys: ['F10', 'F2', 'F5', 'F10'] });
});

test('a frequency demonstration looks the same as natively', async () => {
  const demonstration = [...PAGES.values()].find((row) => row.kind === 'demonstration').page;
  for (const adapter of ADAPTERS)
    await compareRun({ program: 'acmodule', adapter, startPage: demonstration, keys: ['F1', 'F1', 'F2', 'F10'] });
});

test('tonweave: the entry table and the plot look the same as natively', async () => {
  const table = ['1', 'Enter', '4', '4', '0', 'Enter', '5', 'Enter', '0', 'Enter',
                 '2', 'Enter', '8', '8', '0', 'Enter', '3', 'Enter', '9', '0', 'Enter', '0', 'Enter'];
  for (const adapter of ['vga', 'ega', 'cga', 'hercules', 'mcga'])
    await compareRun({ program: 'tonweave', adapter, keys: table });
});

test('the browser build writes the snapshots the native build writes', async () => {
  const { page, context } = await openPage(shared.browser, shared.server.url('/index.html'));
  const written = await page.evaluate(async (tag) => {
    const { startProgram } = await import('./program.js');
    const { cellMemory, launchArgument } = await import('./course.js');
    const result = await new Promise((resolve) => {
      startProgram({
        name: 'acmodule',
        args: ['--adapter=ega', '--snapshot=.', '--keys=<F10><ESC>', launchArgument(tag)],
        canvas: document.getElementById('monitor'),
        live: document.getElementById('screen-text'),
        files: { 'PROGRESS.CEL': cellMemory(140) },
        readBack: ['0001.png', '0002.png', '0003.png'],
        onEnd: resolve,
      });
    });
    const base64 = (bytes) => {
      let binary = '';
      for (let i = 0; i < bytes.length; i += 8192) binary += String.fromCharCode(...bytes.subarray(i, i + 8192));
      return btoa(binary);
    };
    return Object.values(result.files).map((bytes) => (bytes ? base64(bytes) : null));
  }, LAUNCH_TAG);
  const native = nativeSnapshots('acmodule', { adapter: 'ega', keys: '<F10><ESC>', startPage: 140 });
  assert.equal(native.length, 2);
  assert.equal(written[2], null, 'two waits, two snapshots');
  for (let i = 0; i < 2; ++i)
    assert.equal(firstDifference(decodePng(Buffer.from(written[i], 'base64')), native[i]), null, `snapshot ${i + 1}`);
  await context.close();
});
