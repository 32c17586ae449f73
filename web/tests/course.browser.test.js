// The module in the browser as a student meets it: the walk with F10 and F9,
// a quiz, ESC and the resume from local storage, completion and review,
// leaving the page, the key bar, and the keys the page takes from the browser.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
  COURSE, PAGES, answerKeys, lessonRun, openPage, pageAfter, pageBefore, press, pressAll, screenText, shownPage,
  useBrowserAndServer, waitForEnd, waitForProgram, wrongAnswer,
} from './support.js';

const CELL_KEY = 'acmodule.progress-cell';
const shared = useBrowserAndServer();

const startPage = () => shared.server.url('/index.html');
const courseUrl = (adapter = 'vga') => shared.server.url(`/index.html?program=acmodule&adapter=${adapter}&start`);
const storedCell = (page) => page.evaluate((key) => localStorage.getItem(key), CELL_KEY);

async function startCourse(cell = null) {
  const opened = await openPage(shared.browser, courseUrl(), cell === null ? {} : { [CELL_KEY]: String(cell) });
  await waitForProgram(opened.page);
  return opened;
}

test('a new student walks with F10, backs up with F9, halts with ESC and resumes there', async () => {
  const { page, context, errors } = await startCourse();
  const [first, second, third, fourth] = [0, 1, 2, 3].map((steps) => pageAfter(COURSE.first, steps));
  assert.equal(await shownPage(page), first);
  // F10 after backing up pushes the page after the one shown: the newest
  // history entry is then the third page, which ESC keeps.
  const walk = [['F10', second], ['F10', third], ['F10', fourth], ['F9', third], ['F9', second], ['F10', third]];
  for (const [key, expected] of walk) {
    await press(page, key);
    assert.equal(await shownPage(page), expected, `after ${key}`);
  }
  await press(page, 'Escape');
  const end = await waitForEnd(page);
  assert.deepEqual([end.status, end.cell], [0, third]);
  assert.equal(await storedCell(page), String(third));

  await page.goto(startPage());
  assert.equal(await page.textContent('#course-status'), `You left the module at page ${third}.`);
  await page.click('#start-course');
  await waitForProgram(page);
  assert.equal(await shownPage(page), third);
  assert.deepEqual(errors, []);
  await context.close();
});

// The first main quiz, the lesson page before it and its answers' keys.
const QUIZ = PAGES.get(COURSE.mainQuizzes[0]);
const BEFORE_QUIZ = pageBefore(QUIZ.page);
const [WRONG] = answerKeys(wrongAnswer(QUIZ.page));

test('a quiz branches on the selected answers and mirrors the selection', async () => {
  const right = answerKeys(QUIZ.expected);
  const answers = [
    { keys: [...right, 'F10'], next: QUIZ.next, why: 'the right answer alone' },
    { keys: [...right, WRONG, WRONG, 'F10'], next: QUIZ.next, why: `${WRONG} selected and deselected again` },
    { keys: [WRONG, ...right, 'F10'], next: QUIZ.nextIfWrong, why: 'a wrong answer beside the right one' },
    { keys: ['F10'], next: QUIZ.nextIfWrong, why: 'nothing selected' },
  ];
  for (const answer of answers) {
    const { page, context } = await startCourse(BEFORE_QUIZ);
    await press(page, 'F10');
    const question = await screenText(page);
    assert.ok(question.some((line) => line.startsWith('Select your answer(s), then press F10...')), answer.why);
    assert.ok(question.some((line) => line.startsWith(`F${QUIZ.choices}: `)),
      `${QUIZ.choices} choices, each with its key label`);
    await pressAll(page, answer.keys.slice(0, -1));
    await press(page, 'F10');
    assert.equal(await shownPage(page), answer.next, answer.why);
    await context.close();
  }
});

test('the live region reads the page text and which answers are selected', async () => {
  const { page, context } = await startCourse();
  const lesson = await screenText(page);
  assert.equal(lesson.length, 3, 'the heading, the text as one paragraph, the status row');
  assert.equal(lesson[0], 'Page 10');
  assert.match(lesson[1], /^Welcome to the third module of the Ohmicor course .* first look at spectral analysis, which takes a signal apart\.$/);
  assert.equal(lesson[2], 'F10 Continues...ESC Halts...');
  await context.close();

  const quiz = await startCourse(BEFORE_QUIZ);
  await press(quiz.page, 'F10');
  const selected = async () => (await screenText(quiz.page)).filter((line) => line.endsWith(', marked'))
    .map((line) => line.slice(0, 2));
  assert.deepEqual(await selected(), []);
  await press(quiz.page, 'F2');
  await press(quiz.page, 'F4');
  assert.deepEqual(await selected(), ['F2', 'F4']);
  await press(quiz.page, 'F2');
  assert.deepEqual(await selected(), ['F4']);
  await quiz.context.close();
});

test('after the last page the module is completed and the start page offers a review from the first', async () => {
  const { page, context } = await startCourse(COURSE.last);
  await press(page, 'F10');
  const end = await waitForEnd(page);
  assert.deepEqual([end.status, end.cell], [0, 0]);
  assert.equal(await storedCell(page), '0');
  assert.equal(await page.textContent('#course-status'), 'You have completed the module.');
  assert.equal(await page.textContent('#start-course'), `Review from page ${COURSE.first}`);
  await page.click('#start-course');
  await waitForProgram(page);
  assert.equal(await shownPage(page), COURSE.first);
  await context.close();
});

test('leaving the page ends the module as ESC would, keeping the resume page', async () => {
  const from = lessonRun(3);
  const { page, context } = await startCourse(from);
  await pressAll(page, ['F10', 'F10']);
  assert.equal(await shownPage(page), pageAfter(from, 2));
  await page.goto('about:blank');
  const later = await context.newPage();
  await later.goto(startPage());
  assert.equal(await storedCell(later), String(pageAfter(from, 2)));
  await context.close();
});

test('the key bar works the program with the mouse', async () => {
  const from = lessonRun(3);
  const { page, context } = await startCourse(from);
  const click = async (name, expected) => {
    await page.getByRole('button', { name, exact: true }).click();
    await page.waitForFunction((n) => document.querySelector('#screen-text h2').textContent === `Page ${n}`, expected);
  };
  await click('F10', pageAfter(from));
  await click('F10', pageAfter(from, 2));
  await click('F9', pageAfter(from));
  await page.getByRole('button', { name: 'ESC', exact: true }).click();
  assert.equal((await waitForEnd(page)).cell, pageAfter(from, 2));
  await context.close();
});

test('the program takes its keys from the browser, and leaves Tab, F11 and shortcuts alone', async () => {
  const { page, context } = await startCourse(lessonRun(1));
  const cases = [
    { key: 'F1', taken: true }, { key: 'F3', taken: true }, { key: 'F5', taken: true },
    { key: 'F6', taken: true }, { key: 'F7', taken: true }, { key: 'F10', taken: true },
    { key: 'F12', taken: true }, { key: 'Enter', taken: true }, { key: 'Backspace', taken: true },
    { key: 'ArrowUp', taken: true }, { key: 'a', taken: true }, { key: ' ', taken: true },
    { key: 'Tab', taken: false }, { key: 'F11', taken: false }, { key: 'F5', ctrlKey: true, taken: false }, { key: 'r', ctrlKey: true, taken: false },
    { key: 'Shift', taken: false },
  ];
  for (const { key, taken, ctrlKey = false } of cases) {
    const prevented = await page.evaluate(({ key, ctrlKey }) => {
      const event = new KeyboardEvent('keydown', { key, ctrlKey, cancelable: true, bubbles: true });
      return !document.body.dispatchEvent(event);
    }, { key, ctrlKey });
    assert.equal(prevented, taken, `${ctrlKey ? 'Ctrl+' : ''}${key}`);
  }
  await context.close();
});

test('the module speaks the language of ?lang= or of the chooser, fetching only its catalogue', async () => {
  const { page, context, errors } = await openPage(shared.browser, shared.server.url('/index.html?lang=es'));
  const fetched = [];
  page.on('request', (request) => fetched.push(new URL(request.url()).pathname));
  assert.equal(await page.inputValue('#language'), 'es');
  await page.click('#start-course');
  await waitForProgram(page);
  let lines = await screenText(page);
  assert.ok(lines.some((line) => line.includes('Le damos la bienvenida al tercer módulo')), lines.join('\n'));
  assert.deepEqual(fetched.filter((file) => file.startsWith('/languages/')), ['/languages/es.cat']);
  await press(page, 'F10');
  await press(page, 'F10');
  lines = await screenText(page);
  assert.ok(lines.some((line) => line.includes('El segundo módulo introdujo magnitudes')), lines.join('\n'));
  await press(page, 'Escape');
  await waitForEnd(page);

  await page.goto(startPage());
  assert.equal(await page.inputValue('#language'), 'en', 'the browser speaks English');
  await page.selectOption('#language', 'de');
  await page.click('#start-course');
  await waitForProgram(page);
  lines = await screenText(page);
  assert.ok(lines.some((line) => line.startsWith('F10 Weiter')), lines.join('\n'));
  await page.goto(startPage());
  assert.equal(await page.inputValue('#language'), 'de', 'the pick is kept');
  assert.deepEqual(errors, []);
  await context.close();
});
