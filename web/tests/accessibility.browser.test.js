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

  for (const language of ['', 'de']) {
    const { page, context } = await openPage(shared.browser, shared.server.url(`/index.html?lang=${language}`));
    if (language) await page.waitForFunction((lang) => document.documentElement.lang === lang, language);
    await page.route('**/tonweave.wasm', (route) => route.abort('internetdisconnected'));
    await page.click('#start-tonweave');
    await page.waitForSelector('#load-retry', { state: 'visible' });
    assert.deepEqual(await axeViolations(page), [], `a failed load ${language}`);
    await context.close();
  }
});

test('axe finds nothing wrong on the start page and the module in German', async () => {
  const { page, context } = await openPage(shared.browser, shared.server.url('/index.html?lang=de'));
  await page.waitForFunction(() => document.documentElement.lang === 'de');
  assert.deepEqual(await axeViolations(page), [], 'the start page');
  await page.click('#start-course');
  await waitForProgram(page);
  assert.deepEqual(await axeViolations(page), [], 'page 10');
  await context.close();
});

const openCourse = async (cell) => {
  const opened = await openPage(shared.browser, shared.server.url('/index.html?program=acmodule&start'),
    { 'acmodule.progress-cell': String(cell) });
  await waitForProgram(opened.page);
  return opened;
};
const said = (page) => spoken(page, '#screen-text');

// The live region's nodes that change while `act` runs, by their text after it.
async function changedBy(page, act) {
  await page.evaluate(() => {
    window.changedNodes = new Set();
    window.changeWatch = new MutationObserver((records) => {
      for (const record of records) {
        const node = record.target.nodeType === Node.TEXT_NODE ? record.target.parentElement : record.target;
        window.changedNodes.add(node);
      }
    });
    window.changeWatch.observe(document.getElementById('screen-text'),
      { subtree: true, childList: true, characterData: true });
  });
  await act();
  return page.evaluate(() => {
    window.changeWatch.disconnect();
    return Array.from(window.changedNodes, (node) => node.textContent);
  });
}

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
  for (const [key, item] of [['F1', 'F1: 0.003 ohms, marked'], ['F3', 'F3: 3.18 ohms, marked']])
    assert.deepEqual(await changedBy(page, () => press(page, key)), [item], `${key}: its choice alone is said again`);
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

test('the capacitor sweep says its circuit, then frequency, meter reading and impedance after each step, alone', async () => {
  const { page, context } = await openCourse(396);
  const first = await said(page);
  assert.equal(first[0], 'heading 2: Page 396');
  assert.ok(first.some((line) => /^Picture: .*\b4\.7 mfd\b.*\b4\.0 ohm load\b/.test(line)), JSON.stringify(first));
  assert.equal(first.at(-1), 'The voltmeter reads 0.0.');

  const steps = [
    { key: 'F1', reading: 'Frequency = 2000 Hz; the voltmeter reads 1.9; Z = 16.9 ohms.' },
    { key: 'F1', reading: 'Frequency = 3000 Hz; the voltmeter reads 2.6; Z = 11.3 ohms.' },
  ];
  for (const { key, reading } of steps) {
    const changed = await changedBy(page, () => press(page, key));
    const now = await said(page);
    assert.deepEqual(now.slice(0, -1), first.slice(0, -1), `${key}: the page and its pictures stay`);
    assert.equal(now.at(-1), reading);
    assert.deepEqual(changed, [reading], `${key}: only the reading changed, so it is said alone`);
  }
  await context.close();
});

const openTonweave = async (query = '') => {
  const opened = await openPage(shared.browser, shared.server.url(`/index.html?program=tonweave${query}&start`));
  await waitForProgram(opened.page);
  return opened;
};
const typed = (text) => [...text].map((c) => (c === '\n' ? 'Enter' : c));
const TABLE_HEAD = 'head: entry | frequency (0-20K Hz) | amplitude (0-10) | phase (0-360 degrees)';

test('tonweave\'s table of three waves is said as a table, and its plot in words', async () => {
  const { page, context } = await openTonweave();
  await pressAll(page, typed('1\n440\n5\n0\n2\n880\n2.5\n90\n3\n1320\n1\n180\n'));
  assert.deepEqual(await said(page), [
    'heading 2: tonweave: the table of waves',
    'FREQUENCY SYNTHESIS PROGRAM',
    'table',
    TABLE_HEAD,
    'row: 1 | 440.00 Hz | 5.00 | 0 degrees',
    'row: 2 | 880.00 Hz | 2.50 | 90 degrees',
    'row: 3 | 1320.00 Hz | 1.00 | 180 degrees',
    'Entries 4 to 10 are empty.',
    'Which do you wish to change? (0=PLOT,22=CLEAR,99=STOP) 1-10 edits that entry.',
  ]);

  await pressAll(page, typed('0\n'));
  const plot = await said(page);
  assert.equal(plot[0], 'heading 2: tonweave: the plot');
  assert.match(plot[1], /^Picture: 3 waves, 440, 880 and 1320 Hz, .* one period of the lowest frequency, 440 Hz/);
  assert.equal(plot.at(-1), 'Press Enter to return to the table.');
  await context.close();
});

// The roles come from the lines' kinds, the words from the language: a
// German student hears German headings, pictures, choices and their marks,
// table heads and rows, and the numbers of a sentence with a decimal comma.
test('in German a page, a quiz and tonweave\'s table and plot are said in German words with the same roles', async () => {
  const german = async (query, storage = {}) => {
    const opened = await openPage(shared.browser, shared.server.url(`/index.html?${query}&lang=de&start`), storage);
    await waitForProgram(opened.page);
    return opened;
  };
  const lesson = await german('program=acmodule', { 'acmodule.progress-cell': '140' });
  const page = await said(lesson.page);
  assert.equal(page[0], 'heading 2: Seite 140');
  assert.match(page[1], /^Jetzt bekommen die Bauteile Werte: ein Kondensator von 100 µF/);
  assert.ok(page.some((line) => line.startsWith('Bild: ')), JSON.stringify(page));
  assert.ok(!page.some((line) => /^(Page|Picture|Choice|Table|Row)\b/.test(line)), JSON.stringify(page));
  await lesson.context.close();

  const quiz = await german('program=acmodule', { 'acmodule.progress-cell': '320' });
  const choices = (marked) => ['0,003 Ohm', '0,31 Ohm', '3,18 Ohm', '31,8 Ohm', '314 Ohm']
    .map((text, i) => `item: F${i + 1}: ${text}, ${marked.includes(i + 1) ? 'angekreuzt' : 'nicht angekreuzt'}`);
  const before = await said(quiz.page);
  assert.equal(before[0], 'heading 2: Seite 320');
  assert.deepEqual(before.slice(2, 8), ['list: Antwortmöglichkeiten', ...choices([])]);
  assert.deepEqual(await changedBy(quiz.page, () => press(quiz.page, 'F2')), ['F2: 0,31 Ohm, angekreuzt'],
    'the marked choice alone is said again');
  assert.deepEqual((await said(quiz.page)).slice(2, 8), ['list: Antwortmöglichkeiten', ...choices([2])]);
  await quiz.context.close();

  const tonweave = await german('program=tonweave&waves=440:5:0,1234.5:2:90');
  const table = await said(tonweave.page);
  assert.deepEqual(table.slice(0, 7), [
    'heading 2: tonweave: die Wellentabelle',
    'PROGRAMM ZUR FREQUENZSYNTHESE',
    'Zahlen mit Dezimalpunkt eingeben: 2.5, nicht 2,5',
    'table',
    'head: Eintrag | Frequenz (0-20K Hz) | Amplitude (0-10) | Phase (0-360 Grad)',
    'row: 1 | 440.00 Hz | 5.00 | 0 Grad',
    'row: 2 | 1234.50 Hz | 2.00 | 90 Grad',
  ], 'the table\'s numbers as they were typed');
  await pressAll(tonweave.page, typed('0\n'));
  const plot = await said(tonweave.page);
  assert.equal(plot[0], 'heading 2: tonweave: die Kurvendarstellung');
  assert.match(plot[1], /^Bild: 2 Wellen, 440 und 1234,5 Hz, .* 440 Hz \(2,27 ms\)\.$/);
  await tonweave.context.close();
});

test('an entry tonweave refuses with a beep is said with the range it must be in, once', async () => {
  const { page, context } = await openTonweave('&waves=440:5:0');
  const cases = [
    { keys: '1\n30000\n', refusal: 'Refused with a beep: the frequency must be a number from 0 to 20000 Hz.' },
    { keys: '440\n11\n', refusal: 'Refused with a beep: the amplitude must be a number from 0 to 10.' },
  ];
  for (const { keys, refusal } of cases) {
    await pressAll(page, typed(keys));
    const lines = await said(page);
    assert.equal(lines.at(-1), refusal, JSON.stringify(lines));
    assert.equal(lines.filter((line) => line.startsWith('Refused')).length, 1, 'only this refusal');
  }
  await pressAll(page, typed('5\n'));
  assert.ok(!(await said(page)).some((line) => line.startsWith('Refused')), 'said once: gone at the next key');
  await context.close();
});

test('the start page links the course as text, which opens in a tab of its own and leaves the course as it was', async () => {
  const { page, context } = await openPage(shared.browser, shared.server.url('/index.html'));
  const link = page.getByRole('link', { name: 'Read the course as text' });
  const [tab] = await Promise.all([context.waitForEvent('page'), link.click()]);
  await tab.waitForLoadState();
  assert.equal(new URL(tab.url()).pathname, '/transcript/course.html');
  assert.ok(await tab.getByRole('heading', { level: 1 }).count() > 0, 'the transcript has its heading');
  assert.match(await tab.getAttribute('#page-140 img', 'alt'), /resistor of 4 ohms/, 'page 140 with its picture described');
  assert.equal(new URL(page.url()).pathname, '/index.html', 'the course stays where it was');
  await context.close();
});
