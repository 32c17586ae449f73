// What a teacher sees of a student's quizzes: the walk of a student who gets
// the first main quiz wrong, goes through its remedial chain, answers the rest
// right and leaves on the way, through both packages in scorm-again's LMS, and
// the same record on the start page without an LMS.  The walk and what it
// should leave come from the page graph and the course description.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { choiceIdentifier, quizDescription } from '../site/quiz_text.js';
import { formatRecord } from '../site/record.js';
import {
  COURSE, NODE_MODULES, PACKAGE, PACKAGE_2004, PAGES, SITE, openPage, pageAfter, pageBefore, pressAll, useBrowserAndServer,
  waitForEnd, waitForProgram, walkCourse, wrongAnswer,
} from './support.js';

let unpacked;

before(() => {
  unpacked = fs.mkdtempSync(path.join(os.tmpdir(), 'web-quizzes-'));
  execFileSync('unzip', ['-q', PACKAGE, '-d', path.join(unpacked, '12')]);
  execFileSync('unzip', ['-q', PACKAGE_2004, '-d', path.join(unpacked, '2004')]);
});

const shared = useBrowserAndServer(() => ({
  '/package12/': path.join(unpacked, '12'),
  '/package2004/': path.join(unpacked, '2004'),
  '/site/': SITE,
  '/scorm-again/': path.join(NODE_MODULES, 'scorm-again', 'dist'),
  '/lms/': path.dirname(fileURLToPath(import.meta.url)),
}));

after(() => {
  fs.rmSync(unpacked, { recursive: true, force: true });
});

// From the page before the first main quiz: that quiz wrong, its remedial
// quizzes right, then the main quizzes right up to the middle one, ESC two
// pages after it.  Then from there to the end, every quiz right.
const MAIN = COURSE.mainQuizzes;
const FIRST = MAIN[0];
const HALF = Math.ceil(MAIN.length / 2);
const FROM = pageBefore(FIRST);
// ESC on the page after a quiz's answer keeps the quiz: the walk halts one page further.
const LEFT_AT = pageAfter(MAIN[HALF - 1], 2);
const wrongFirst = (page) => (page === FIRST ? wrongAnswer(FIRST) : null);
const first = walkCourse(FROM, { answer: wrongFirst, stop: (page) => page === LEFT_AT });
const FIRST_SESSION = [...first.keys, 'Escape'];
const FIRST_ANSWERS = first.answers;
const second = walkCourse(LEFT_AT);
const SECOND_SESSION = second.keys;
const SECOND_ANSWERS = second.answers;
// The way through the first quiz's remedial chain, back to the main path.
const chain = walkCourse(FROM, { answer: wrongFirst, stop: (page) => page === PAGES.get(FIRST).next });

const LEFT_LETTERS = `c${'r'.repeat(HALF - 1)}${'-'.repeat(MAIN.length - HALF)}`;
const ENDED_LETTERS = `c${'r'.repeat(MAIN.length - 1)}`;
const percent = (right) => String(Math.round((100 * right) / MAIN.length));
const SAID = { c: 'wrong at the first try, right later', r: 'right at the first try', '-': 'not answered yet' };
const summaries = (letters) => MAIN.map((page, i) => `Quiz ${page}, ${COURSE.quizzes.get(page).topic}: ${SAID[letters[i]]}`);
const PASSING = 90;   // the SCORM 2004 session's passing score, 0.9

// Each quiz's question and choices as the teachers' answer key gives them
// (a native test keeps it the quiz catalogue's): what SCORM 2004 should name
// them by.
const ANSWER_KEY = new Map();
{
  let quiz = null;
  const key = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', '..', 'docs', 'answer-key.md');
  for (const line of fs.readFileSync(key, 'utf8').split('\n')) {
    const heading = /^## Quiz (\d+)$/.exec(line);
    const choice = /^\d\. (.*?)( \(right\))?$/.exec(line);
    if (heading) ANSWER_KEY.set(Number(heading[1]), (quiz = { question: '', choices: [] }));
    else if (quiz && choice) quiz.choices.push(choice[1]);
    else if (quiz && !quiz.question && line.trim() !== '') quiz.question = line.trim();
  }
}
const choiceName = (quiz, choice) => choiceIdentifier(choice, ANSWER_KEY.get(quiz).choices[choice - 1]);
const described = (quiz) => {
  const { main, topic } = COURSE.quizzes.get(quiz);
  return quizDescription(`${topic}${main === quiz ? '' : ', remedial quiz'}`, ANSWER_KEY.get(quiz).question);
};
const ENDED_WITH = percent(MAIN.length - 1);
const ENDING = Number(ENDED_WITH) >= PASSING ? 'passed' : 'failed';

// What each standard calls what the test reads back.
const STANDARDS = [
  {
    name: 'SCORM 1.2', folder: 'package12', query: {}, api: 'API', separator: ',', wrong: 'wrong',
    choice: (quiz, choice) => String(choice),
    time: /^\d{2}:\d{2}:\d{2}$/, latency: /^\d{2,4}:\d{2}:\d{2}(\.\d{1,2})?$/,
    sessionTime: /^\d{4}:\d{2}:\d{2}\.\d{2}$/,
    start: { core: { lesson_location: String(FROM), lesson_status: 'incomplete', entry: 'resume' } },
    preferring: (language) => ({ student_preference: { language } }), language: 'de',
    recordIn: (answered, of, right, score) => `Beantwortete Quizfragen: ${answered} von ${of}. ` +
      `Beim ersten Versuch richtig: ${right}, also ${score} von 100 Punkten.`,
    resumed: (cmi) => ({ ...cmi, core: { ...cmi.core, entry: 'resume' } }),
    location: (cmi) => cmi.core.lesson_location,
    status: (cmi) => cmi.core.lesson_status,
    score: (cmi) => cmi.core.score,
    response: (item) => item.student_response,
    at: (item) => item.time,
    exit: 'cmi.core.exit', exitAtTheEnd: '', sessionTimeElement: 'cmi.core.session_time',
    unfinished: () => {},
    completedWords: 'You have completed the module.',
    finished: (cmi) => assert.equal(cmi.core.lesson_status, 'completed', 'no mastery score: completed'),
  },
  {
    name: 'SCORM 2004', folder: 'package2004', query: { standard: '2004' }, api: 'API_1484_11',
    separator: '[,]', choice: choiceName,
    wrong: 'incorrect', time: /^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}(\.\d)?Z$/, latency: /^PT(\d+H)?(\d+M)?\d+(\.\d+)?S$/,
    sessionTime: /^PT(\d+H)?(\d+M)?\d+(\.\d+)?S$/,
    start: { location: String(FROM), completion_status: 'incomplete', entry: 'resume',
      scaled_passing_score: String(PASSING / 100) },
    preferring: (language) => ({ learner_preference: { language } }), language: 'es',
    recordIn: (answered, of, right, score) => `Cuestionarios respondidos: ${answered} de ${of}. ` +
      `Correctos al primer intento: ${right}, una puntuación de ${score} sobre 100.`,
    resumed: (cmi) => ({ ...cmi, entry: 'resume' }),
    location: (cmi) => cmi.location,
    status: (cmi) => cmi.completion_status,
    score: (cmi) => cmi.score,
    response: (item) => item.learner_response,
    at: (item) => item.timestamp,
    exit: 'cmi.exit', exitAtTheEnd: 'normal', sessionTimeElement: 'cmi.session_time',
    completedWords: `You have completed the module: ${ENDING}, with a score of ${ENDED_WITH} out of 100 ` +
      `(${PASSING} is needed to pass).`,
    // Neither passed nor failed can be judged while the module is incomplete.
    unfinished: (cmi) => {
      assert.equal(cmi.success_status, 'unknown');
      assert.equal(cmi.score.scaled, '', 'no scaled score to judge');
    },
    finished: (cmi) => {
      assert.equal(cmi.completion_status, 'completed');
      assert.equal(Number(cmi.score.scaled), Number(ENDED_WITH) / 100);
      assert.equal(cmi.success_status, ENDING, `${ENDED_WITH} against the passing score of ${PASSING / 100}`);
    },
  },
];

async function launch(standard, cmi) {
  const query = new URLSearchParams({ ...standard.query, package: standard.folder, cmi: JSON.stringify(cmi) });
  const { page, context, errors } = await openPage(shared.browser, shared.server.url(`/lms/lms.html?${query}`));
  const frame = page.frame({ url: new RegExp(`/${standard.folder}/index\\.html`) });
  await frame.waitForFunction(() => window.webCourse !== undefined);
  return { page, context, errors, frame };
}

const cmiOf = (session, api) => session.page.evaluate((name) => JSON.parse(JSON.stringify(window[name].cmi)), api);
const lastSet = (log, element) => log.filter((entry) => entry[0] === element).map((entry) => entry[1]).at(-1);
const recordShown = (frame) => frame.evaluate(() => {
  const record = document.getElementById('quiz-record');
  if (record.hidden) return null;
  return [document.getElementById('quiz-score').textContent,
    ...Array.from(document.querySelectorAll('#quiz-list li'), (item) => item.textContent)];
});

async function walk(session, keys) {
  await session.frame.click('#start-course');
  await waitForProgram(session.frame);
  await pressAll(session.page, keys, session.frame);
  await waitForEnd(session.frame);
}

function checkInteractions(standard, cmi, answers) {
  const items = Object.keys(cmi.interactions).sort((a, b) => a - b).map((n) => cmi.interactions[n]);
  const named = (quiz, choices) => choices.map((choice) => standard.choice(quiz, choice)).join(standard.separator);
  assert.deepEqual(items.map((item) => [item.id, item.type, standard.response(item), item.correct_responses[0].pattern,
    item.result]), answers.map(([quiz, chosen, expected]) => [`quiz-${quiz}`, 'choice', named(quiz, chosen),
    named(quiz, expected), chosen.join() === expected.join() ? 'correct' : standard.wrong]), standard.name);
  for (const item of items) {
    assert.match(standard.at(item), standard.time, `${standard.name}: ${item.id}`);
    assert.match(item.latency, standard.latency, `${standard.name}: ${item.id}`);
  }
  if (standard.name === 'SCORM 2004') {
    assert.deepEqual(items.map((item) => item.description), answers.map(([quiz]) => described(quiz)));
  }
}

test('each answer is an interaction, the first tries are the score, and the record outlives the session', async () => {
  for (const standard of STANDARDS) {
    const first = await launch(standard, standard.start);
    assert.equal(await recordShown(first.frame), null, `${standard.name}: nothing answered yet`);
    await walk(first, FIRST_SESSION);
    const left = await cmiOf(first, standard.api);
    checkInteractions(standard, left, FIRST_ANSWERS);
    assert.equal(left.suspend_data, formatRecord(COURSE, LEFT_LETTERS), standard.name);
    assert.equal(standard.location(left), String(LEFT_AT), standard.name);
    assert.equal(standard.status(left), 'incomplete', standard.name);
    const { raw, min, max } = standard.score(left);
    assert.deepEqual([raw, min, max], [percent(HALF - 1), '0', '100'],
      `${standard.name}: ${HALF - 1} of ${MAIN.length} right at the first try`);
    standard.unfinished(left);
    const log = await first.page.evaluate(() => window.lmsLog);
    assert.equal(lastSet(log, standard.exit), 'suspend', standard.name);
    assert.match(lastSet(log, standard.sessionTimeElement), standard.sessionTime, standard.name);
    assert.deepEqual(await recordShown(first.frame), [
      `Quizzes answered: ${HALF} of ${MAIN.length}. Right at the first try: ${HALF - 1}, ` +
        `a score of ${percent(HALF - 1)} out of 100.`, ...summaries(LEFT_LETTERS)], standard.name);
    assert.deepEqual(first.errors, [], standard.name);
    await first.context.close();

    const second = await launch(standard, standard.resumed(left));
    assert.equal(await second.frame.textContent('#course-status'), `You left the module at page ${LEFT_AT}.`);
    assert.match((await recordShown(second.frame))[0], new RegExp(`a score of ${percent(HALF - 1)} out of 100`),
      `${standard.name}: from the LMS`);
    await walk(second, SECOND_SESSION);
    const ended = await cmiOf(second, standard.api);
    checkInteractions(standard, ended, [...FIRST_ANSWERS, ...SECOND_ANSWERS]);
    assert.equal(ended.suspend_data, formatRecord(COURSE, ENDED_LETTERS), standard.name);
    assert.equal(standard.score(ended).raw, percent(MAIN.length - 1), standard.name);
    standard.finished(ended);
    assert.equal(await second.frame.textContent('#course-status'), standard.completedWords, standard.name);
    assert.equal(lastSet(await second.page.evaluate(() => window.lmsLog), standard.exit), standard.exitAtTheEnd);
    assert.equal(await second.frame.evaluate(() => localStorage.getItem('acmodule.quiz-record')), null,
      `${standard.name}: nothing kept beside the LMS`);
    assert.deepEqual(second.errors, [], standard.name);
    await second.context.close();
  }
});

// The record is the LMS's, not the page's: a learner who prefers German
// (SCORM 1.2) or Spanish (SCORM 2004) leaves the same interactions (their
// choices and questions in English, so that a teacher's report puts answers
// together across languages), results, record, place and score as in
// English; the start page says the record in the learner's words.
test('a learner whose LMS preference is not English leaves the same record and score as in English', async () => {
  for (const standard of STANDARDS) {
    const why = `${standard.name} in ${standard.language}`;
    const session = await launch(standard, { ...standard.start, ...standard.preferring(standard.language) });
    await session.frame.waitForFunction((language) => document.documentElement.lang === language, standard.language);
    await walk(session, FIRST_SESSION);
    const left = await cmiOf(session, standard.api);
    checkInteractions(standard, left, FIRST_ANSWERS);
    assert.equal(left.suspend_data, formatRecord(COURSE, LEFT_LETTERS), why);
    assert.equal(standard.location(left), String(LEFT_AT), why);
    assert.equal(standard.score(left).raw, percent(HALF - 1), why);
    const shown = await recordShown(session.frame);
    assert.equal(shown[0], standard.recordIn(HALF, MAIN.length, HALF - 1, percent(HALF - 1)), why);
    assert.equal(shown.length, MAIN.length + 1, `${why}: a line for each main quiz`);
    assert.deepEqual(session.errors, [], why);
    await session.context.close();
  }
});

test('without an LMS the start page shows the record kept in this browser', async () => {
  const url = shared.server.url('/site/index.html');
  const { page, context, errors } = await openPage(shared.browser, url, { 'acmodule.progress-cell': String(FROM) });
  await walk({ page, frame: page }, [...chain.keys, 'Escape']);
  const letters = `c${'-'.repeat(MAIN.length - 1)}`;
  assert.equal(await page.evaluate(() => localStorage.getItem('acmodule.quiz-record')), formatRecord(COURSE, letters));
  await page.reload();
  await page.waitForFunction(() => window.webCourse !== undefined);
  const shown = await recordShown(page);
  assert.equal(shown[0], `Quizzes answered: 1 of ${MAIN.length}. Right at the first try: 0, a score of 0 out of 100.`);
  assert.deepEqual(shown.slice(1), summaries(letters));
  assert.deepEqual(errors, []);
  await context.close();
});
