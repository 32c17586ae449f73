// The program's screen where students meet it: tonweave worked by touch
// alone on a phone, the module in a small LMS frame, and what assistive
// technology is told.
import assert from 'node:assert/strict';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

import {
  COURSE, NODE_MODULES, SITE, decodePng, lessonRun, nativeSnapshots, openPage, pageAfter, press, screenText, shownPage,
  useBrowserAndServer, waitForEnd, waitForProgram,
} from './support.js';

const shared = useBrowserAndServer({
  '/package/': SITE,
  '/lms/': path.dirname(fileURLToPath(import.meta.url)),
  '/scorm-again/': path.join(NODE_MODULES, 'scorm-again', 'dist'),
  '/': SITE,
});

const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

test('tonweave on a phone: three waves entered, plotted and the program left by touch alone', async () => {
  const { page, context, errors } = await openPage(shared.browser, shared.server.url('/index.html'), {}, PHONE);
  const console = [];
  page.on('console', (message) => { if (['warning', 'error'].includes(message.type())) console.push(message.text()); });
  await page.tap('#start-tonweave');
  await waitForProgram(page);

  const shown = await page.evaluate(() => {
    const box = (id) => document.getElementById(id).getBoundingClientRect();
    return { picture: box('monitor'), keys: box('key-bar'), height: window.innerHeight };
  });
  assert.equal(shown.picture.width, 388, 'the picture takes the width');
  assert.equal(shown.picture.height, 291, 'at 4:3');
  assert.ok(shown.keys.bottom <= shown.height, `the pad is in view (${shown.keys.bottom} of ${shown.height})`);

  const tap = async (names) => {
    for (const name of names) {
      const before = await page.evaluate(() => window.webCourse.waits);
      await page.getByRole('button', { name, exact: true }).tap();
      await page.waitForFunction((n) => !window.webCourse.running() || window.webCourse.waits > n, before);
    }
  };
  const digits = (text) => [...text].map((c) => ({ '.': 'point', '-': 'minus' }[c] || c));
  // Wave 1 is typed with a slip that Backspace mends, wave 3's phase with one
  // that ESC clears; the typed minus is refused and asked for again.
  const waves = [
    ['1', 'Enter', '4', '4', '5', 'Backspace', '0', 'Enter', '5', 'Enter', '0', 'Enter'],
    ['2', 'Enter', ...digits('880'), 'Enter', ...digits('2.5'), 'Enter', ...digits('90'), 'Enter'],
    ['3', 'Enter', ...digits('1320'), 'Enter', ...digits('-1'), 'Enter', '1', 'Enter', '7', 'ESC', ...digits('180'), 'Enter'],
  ];
  for (const wave of waves) await tap(wave);
  const table = await screenText(page);
  for (const row of ['1; 440.00 Hz; 5.00; 0 degrees', '2; 880.00 Hz; 2.50; 90 degrees', '3; 1320.00 Hz; 1.00; 180 degrees'])
    assert.ok(table.includes(row), `${row} in ${JSON.stringify(table)}`);

  await tap(['0', 'Enter']);
  assert.equal((await screenText(page)).at(-1), 'Press Enter to return to the table.', 'the plot says what it waits for');
  await tap(['Enter', '9', '9', 'Enter']);
  const end = await waitForEnd(page);
  assert.equal(end.status, 0);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'last-run');
  assert.equal(await page.textContent('#last-run'), 'tonweave has ended.');
  assert.deepEqual(errors, []);
  assert.deepEqual(console, [], 'no failed request, no warning');
  await context.close();
});

test('on a small phone held sideways tonweave keeps its keys in a row, the picture most of the height', async () => {
  const { page, context } = await openPage(shared.browser, shared.server.url('/index.html?program=tonweave&start'), {},
    { viewport: { width: 640, height: 360 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  await waitForProgram(page);
  const shown = await page.evaluate(() => ({
    picture: document.getElementById('monitor').getBoundingClientRect().height,
    rows: new Set(Array.from(document.querySelectorAll('#key-bar button'), (key) => key.getBoundingClientRect().top)).size,
    bottom: document.getElementById('table-tools').getBoundingClientRect().bottom,
    height: window.innerHeight,
  }));
  assert.equal(shown.rows, 1, 'the keys in one row');
  assert.ok(shown.bottom <= shown.height, `the tools are in view (${shown.bottom} of ${shown.height})`);
  assert.ok(shown.picture >= shown.height / 2, `the picture is ${shown.picture} of ${shown.height} high`);
  await context.close();
});

test('on a small phone held sideways both programs keep their keys in one row under the tallest picture', async () => {
  const SMALL_SIDEWAYS = { viewport: { width: 568, height: 320 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
  for (const program of ['acmodule', 'tonweave']) {
    const { page, context } = await openPage(shared.browser,
      shared.server.url(`/index.html?program=${program}&start`), {}, SMALL_SIDEWAYS);
    await waitForProgram(page);
    const shown = await page.evaluate(() => {
      const box = (element) => element.getBoundingClientRect();
      const keys = Array.from(document.querySelectorAll('#key-bar button'), box);
      const inView = Array.from(document.querySelectorAll('#screen button:not([hidden]), #screen h1'), box);
      return {
        picture: box(document.getElementById('monitor')),
        frameHeight: window.webCourse.frame().height,
        rows: new Set(keys.map((key) => key.top)).size,
        keysTop: Math.min(...keys.map((key) => key.top)),
        inView: inView.every((b) => b.left >= 0 && b.top >= 0 && b.right <= innerWidth && b.bottom <= innerHeight),
      };
    });
    assert.equal(shown.rows, 1, `${program}: the keys in one row`);
    assert.ok(shown.inView, `${program}: every key, tool and the heading in view`);
    // Between the picture and the keys only the screen's padding and the keys' margin.
    assert.ok(shown.picture.bottom <= shown.keysTop && shown.picture.height >= shown.keysTop - 20,
      `${program}: the picture is ${shown.picture.height} high, the keys start at ${shown.keysTop}`);
    if (program === 'tonweave') {
      // tonweave's table is text of 25 rows.
      const row = shown.picture.height / 25;
      assert.ok(row >= 9.5, `a row of the table is ${row.toFixed(1)} pixels high`);
      assert.equal(shown.frameHeight, 400, 'in its text mode');
    }
    await context.close();
  }
});

test('on a phone held upright, Large text shows the words the screen reader gets under the picture, and is kept', async () => {
  const { page, context, errors } = await openPage(shared.browser,
    shared.server.url('/index.html?program=acmodule&start'), { 'acmodule.progress-cell': '140' }, PHONE);
  await waitForProgram(page);
  const measure = () => page.evaluate(() => {
    const box = (id) => JSON.parse(JSON.stringify(document.getElementById(id).getBoundingClientRect()));
    const text = document.getElementById('page-text');
    return {
      picture: box('monitor'), text: box('page-text'), keys: box('key-bar'),
      html: text.innerHTML, live: document.getElementById('screen-text').innerHTML,
      size: parseFloat(getComputedStyle(text.querySelector('p') || text).fontSize),
      pressed: document.getElementById('large-text').getAttribute('aria-pressed'),
    };
  });
  const before = await measure();
  assert.equal(await page.isVisible('#page-text'), false, 'not until asked for');
  assert.equal(before.pressed, 'false');
  await page.tap('#large-text');
  const shown = await measure();
  assert.equal(shown.pressed, 'true');
  // The same blocks as the live region, built by the same hand.
  assert.equal(shown.html, shown.live, 'the live region\'s words');
  const lines = await screenText(page, '#page-text');
  assert.equal(lines[0], 'Page 140', 'the heading first');
  assert.ok(lines[1].startsWith('Now we give the parts values'), lines[1]);
  assert.ok(lines.some((line) => line.startsWith('Picture: A source E')), 'the picture in words');
  assert.ok(shown.size >= 18, `at ${shown.size} pixels, against about 9 in the picture`);
  assert.deepEqual(shown.picture, before.picture, 'the picture stays as it is');
  assert.ok(shown.text.top >= shown.picture.bottom && shown.text.bottom <= shown.keys.top,
    'between the picture and the keys');
  assert.ok(shown.text.height > 300, `in the room that was black (${shown.text.height} pixels high)`);

  await press(page, 'F10');
  const next = await measure();
  assert.equal(next.html, next.live, 'the next page');
  assert.equal((await screenText(page, '#page-text'))[0], `Page ${pageAfter(140)}`);
  await press(page, 'Escape');
  await waitForEnd(page);

  // Kept for the next visit, which resumes on a quiz: its choices with their marks.
  const quiz = COURSE.mainQuizzes[0];
  await page.evaluate((cell) => localStorage.setItem('acmodule.progress-cell', cell), String(quiz));
  await page.goto(shared.server.url('/index.html?program=acmodule&start'));
  await waitForProgram(page);
  assert.equal((await measure()).pressed, 'true', 'kept for the next visit');
  await press(page, 'F2');
  const marked = await measure();
  assert.equal(marked.html, marked.live);
  const choices = await page.evaluate(() => Array.from(document.querySelectorAll('#page-text li'), (li) => li.textContent));
  assert.equal(choices.length, COURSE.quizzes.get(quiz).choices, 'every choice');
  assert.match(choices[1], /^F2: .+, marked$/);
  assert.match(choices[0], /^F1: .+, not marked$/);
  await page.setViewportSize({ width: 844, height: 390 });
  assert.equal(await page.isVisible('#page-text'), false, 'held sideways, the picture has the room');
  assert.equal(await page.isVisible('#large-text'), false);
  assert.deepEqual(errors, []);
  await context.close();
});

// The picture scaled down by averaging each output pixel's area.
function averaged({ width, height, rgb }, toWidth, toHeight) {
  const spans = (from, to) => Array.from({ length: to }, (_, i) => {
    const start = (i * from) / to;
    const end = ((i + 1) * from) / to;
    const parts = [];
    for (let s = Math.floor(start); s < Math.ceil(end); ++s)
      parts.push([s, (Math.min(end, s + 1) - Math.max(start, s)) / (end - start)]);
    return parts;
  });
  const columns = spans(width, toWidth);
  const rows = spans(height, toHeight);
  const out = new Float64Array(toWidth * toHeight * 3);
  for (let y = 0; y < toHeight; ++y)
    for (let x = 0; x < toWidth; ++x)
      for (const [sy, wy] of rows[y])
        for (const [sx, wx] of columns[x])
          for (let c = 0; c < 3; ++c) out[3 * (y * toWidth + x) + c] += wy * wx * rgb[3 * (sy * width + sx) + c];
  return out;
}

test('in an 800 x 450 LMS frame at ratio 1 the lesson is scaled smoothly, with no rows dropped', async () => {
  const cmi = JSON.stringify({ core: { lesson_location: '140', lesson_status: 'incomplete', entry: 'resume' } });
  const { page, context } = await openPage(shared.browser,
    shared.server.url(`/lms/lms.html?frame=800x450&start&cmi=${encodeURIComponent(cmi)}`), {},
    { viewport: { width: 1000, height: 700 }, deviceScaleFactor: 1 });
  const frame = page.frame({ url: /\/package\/index\.html/ });
  await frame.waitForFunction(() => window.webCourse && window.webCourse.waits >= 1);
  assert.equal(await shownPage(frame), 140);
  const shot = decodePng(await frame.locator('#monitor').screenshot());
  assert.ok(shot.width < 640 && shot.width / shot.height === 4 / 3, `shown ${shot.width} x ${shot.height}`);

  const native = nativeSnapshots('acmodule', { adapter: 'vga', keys: '<ESC>', startPage: 140 })[0];
  const expected = averaged(native, shot.width, shot.height);
  // Dropping rows and columns leaves strokes of the text missing or doubled
  // at full contrast where averaging gives their blend: about one value in
  // twenty-five then differs by more than 96, against one in two hundred
  // for smooth scaling.
  let far = 0;
  for (let i = 0; i < expected.length; ++i) if (Math.abs(shot.rgb[i] - expected[i]) > 96) ++far;
  assert.ok(far / expected.length < 0.015, `${(100 * far / expected.length).toFixed(2)} % of the values are far off`);
  await context.close();
});

test('the screen is named for assistive technology, and the focus goes on after a run', async () => {
  const from = lessonRun(2);
  const { page, context } = await openPage(shared.browser, shared.server.url('/index.html?program=acmodule&start'),
    { 'acmodule.progress-cell': String(from) });
  await waitForProgram(page);
  assert.equal(await page.textContent('#screen h1'), 'acmodule');
  assert.equal(await page.getAttribute('#monitor', 'role'), 'application', 'typed keys pass a screen reader');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'monitor');
  assert.equal(await page.title(), `acmodule - page ${from}`);
  await press(page, 'F10');
  assert.equal(await page.title(), `acmodule - page ${pageAfter(from)}`);
  await press(page, 'Escape');
  await waitForEnd(page);
  assert.equal(await page.title(), 'AC circuits');
  assert.deepEqual(await page.evaluate(() => [document.activeElement.id, document.activeElement.textContent]),
    ['start-course', `Resume at page ${pageAfter(from)}`]);
  await context.close();
});

test('the page around the screen follows a light colour-scheme preference; the screen keeps its colours', async () => {
  const seen = {};
  for (const colorScheme of ['dark', 'light']) {
    const { page, context } = await openPage(shared.browser, shared.server.url('/index.html?program=acmodule&start'),
      { 'acmodule.progress-cell': '140' }, { colorScheme });
    await waitForProgram(page);
    seen[colorScheme] = await page.evaluate(() => {
      const canvas = document.getElementById('monitor');
      const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      return {
        page: getComputedStyle(document.documentElement).backgroundColor,
        text: getComputedStyle(document.getElementById('screen-title')).color,
        screen: Array.from(pixels.subarray(0, 640 * 4 * 40)).join(),
        described: document.querySelector('meta[name="description"]').content,
      };
    });
    await context.close();
  }
  assert.equal(seen.dark.page, 'rgb(0, 0, 0)');
  assert.notEqual(seen.light.page, seen.dark.page, 'a light page');
  assert.notEqual(seen.light.text, seen.dark.text);
  assert.equal(seen.light.screen, seen.dark.screen, 'the same screen');
  assert.match(seen.light.described, /^AC circuits for audio electronics students/);
});

test('sound that the browser holds back is told under the screen', async () => {
  const context = await shared.browser.newContext({ serviceWorkers: 'block' });
  // A browser that keeps every audio context suspended, as under a strict
  // autoplay rule.
  await context.addInitScript(() => {
    Object.defineProperty(AudioContext.prototype, 'state', { get: () => 'suspended' });
    AudioContext.prototype.resume = () => new Promise(() => {});
  });
  const page = await context.newPage();
  await page.goto(shared.server.url('/index.html?program=tonweave&start'));
  await waitForProgram(page);
  for (const key of ['1', 'Enter', '4', '4', '0', 'Enter', '5', 'Enter', '0', 'Enter', '0', 'Enter']) await press(page, key);
  await page.waitForSelector('#screen-notice', { state: 'visible' });
  assert.equal(await page.textContent('#screen-notice'),
    'The browser holds the sound back until you press a key or tap the page.');
  await context.close();
});
