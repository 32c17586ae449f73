// What a teacher sees of a student's quizzes: the walk of a student who gets
// quiz 320 wrong, goes through its remedial chain, answers the rest right and
// leaves on the way, through both packages in scorm-again's LMS, and the same
// record on the start page without an LMS.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import {
  NODE_MODULES, PACKAGE, PACKAGE_2004, SITE, openPage, pressAll, useBrowserAndServer, waitForEnd, waitForProgram,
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

// From page 310: 320 wrong (F5), 10010 wrong (F1), 10030 right, 340, 360 and
// 380 right, ESC on 392.  Then from 392 to the end, every quiz right.
const FIRST_SESSION = ['F10', 'F5', 'F10', 'F10', 'F1', 'F10', 'F10', 'F3', 'F10', 'F10', 'F4', 'F10', 'F10', 'F4',
  'F10', 'F10', 'F1', 'F10', 'F10', 'Escape'];
const SECOND_SESSION = [...Array(35).fill('F10'), 'F3', 'F10', 'F10', 'F2', 'F4', 'F10', 'F10', 'F1', 'F2', 'F10',
  'F10', 'F10', 'F10', 'F10'];
// [quiz, chosen, expected] of every answer of the walk.
const FIRST_ANSWERS = [[320, [5], [3]], [10010, [1], [5]], [10030, [3], [3]], [340, [4], [4]], [360, [4], [4]],
  [380, [1], [1]]];
const SECOND_ANSWERS = [[680, [3], [3]], [700, [2, 4], [2, 4]], [720, [1, 2], [1, 2]]];

// SCORM 2004's names of the choices in the walk, as the quizzes word them.
const CHOICE_NAMES = {
  320: { 3: 'F3-3.18-ohms', 5: 'F5-314-ohms' },
  10010: { 1: 'F1-0.003-ohms', 5: 'F5-397-ohms' },
  10030: { 3: 'F3-2.122-ohms' },
  340: { 4: 'F4-12.57-ohms' },
  360: { 4: 'F4-1920-hz' },
  380: { 1: 'F1-26-hz' },
  680: { 3: 'F3-4800-hz' },
  700: { 2: 'F2-there-is-equal-energy-in-each-octave-band', 4: 'F4-pink-noise-is-similar-to-white-noise' },
  720: { 1: 'F1-the-signal-dies-out', 2: 'F2-the-transient-is-composed-of-higher-frequencies' },
};

// What each standard calls what the test reads back.
const STANDARDS = [
  {
    name: 'SCORM 1.2', folder: 'package12', query: {}, api: 'API', separator: ',', wrong: 'wrong',
    choice: (quiz, choice) => String(choice),
    time: /^\d{2}:\d{2}:\d{2}$/, latency: /^\d{2,4}:\d{2}:\d{2}(\.\d{1,2})?$/,
    sessionTime: /^\d{4}:\d{2}:\d{2}\.\d{2}$/,
    start: { core: { lesson_location: '310', lesson_status: 'incomplete', entry: 'resume' } },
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
    separator: '[,]', choice: (quiz, choice) => CHOICE_NAMES[quiz][choice],
    wrong: 'incorrect', time: /^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}(\.\d)?Z$/, latency: /^PT(\d+H)?(\d+M)?\d+(\.\d+)?S$/,
    sessionTime: /^PT(\d+H)?(\d+M)?\d+(\.\d+)?S$/,
    start: { location: '310', completion_status: 'incomplete', entry: 'resume', scaled_passing_score: '0.9' },
    resumed: (cmi) => ({ ...cmi, entry: 'resume' }),
    location: (cmi) => cmi.location,
    status: (cmi) => cmi.completion_status,
    score: (cmi) => cmi.score,
    response: (item) => item.learner_response,
    at: (item) => item.timestamp,
    exit: 'cmi.exit', exitAtTheEnd: 'normal', sessionTimeElement: 'cmi.session_time',
    completedWords: 'You have completed the module: failed, with a score of 86 out of 100 (90 is needed to pass).',
    // Neither passed nor failed can be judged while the module is incomplete.
    unfinished: (cmi) => {
      assert.equal(cmi.success_status, 'unknown');
      assert.equal(cmi.score.scaled, '', 'no scaled score to judge');
    },
    finished: (cmi) => {
      assert.equal(cmi.completion_status, 'completed');
      assert.equal(cmi.score.scaled, '0.86');
      assert.equal(cmi.success_status, 'failed', '86 is below the passing score of 0.9');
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
    assert.deepEqual(items.slice(0, 2).map((item) => item.description), [
      'capacitor impedance: What is the impedance of a 50 microfarad capacitor at 1000 hz? (Zc = 1 / (2 x Pi x f x C))',
      'capacitor impedance, remedial quiz: What is the impedance of a 2 microfarad capacitor at 200 hz? ' +
        '(Zc = 1 / (2 x Pi x f x C))']);
    assert.equal(items.find((item) => item.id === 'quiz-380').description, 'inductor crossover frequency: What is ' +
      'the crossover frequency of a 4-ohm resistor in series with a 10 mH inductor? ( f = R / ( 15.162 x L) )');
  }
}

test('each answer is an interaction, the first tries are the score, and the record outlives the session', async () => {
  for (const standard of STANDARDS) {
    const first = await launch(standard, standard.start);
    assert.equal(await recordShown(first.frame), null, `${standard.name}: nothing answered yet`);
    await walk(first, FIRST_SESSION);
    const left = await cmiOf(first, standard.api);
    checkInteractions(standard, left, FIRST_ANSWERS);
    assert.equal(left.suspend_data, '1:crrr---', standard.name);
    assert.equal(standard.location(left), '392', standard.name);
    assert.equal(standard.status(left), 'incomplete', standard.name);
    const { raw, min, max, scaled } = standard.score(left);
    assert.deepEqual([raw, min, max], ['43', '0', '100'], `${standard.name}: 3 of 7 right at the first try`);
    standard.unfinished(left);
    const log = await first.page.evaluate(() => window.lmsLog);
    assert.equal(lastSet(log, standard.exit), 'suspend', standard.name);
    assert.match(lastSet(log, standard.sessionTimeElement), standard.sessionTime, standard.name);
    assert.deepEqual(await recordShown(first.frame), [
      'Quizzes answered: 4 of 7. Right at the first try: 3, a score of 43 out of 100.',
      'Quiz 320, capacitor impedance: wrong at the first try, right later',
      'Quiz 340, inductor impedance: right at the first try',
      'Quiz 360, capacitor crossover frequency: right at the first try',
      'Quiz 380, inductor crossover frequency: right at the first try', 'Quiz 680, harmonics: not answered yet',
      'Quiz 700, pink and white noise: not answered yet', 'Quiz 720, transients: not answered yet'], standard.name);
    assert.deepEqual(first.errors, [], standard.name);
    await first.context.close();

    const second = await launch(standard, standard.resumed(left));
    assert.equal(await second.frame.textContent('#course-status'), 'You left the module at page 392.');
    assert.match((await recordShown(second.frame))[0], /a score of 43 out of 100/, `${standard.name}: from the LMS`);
    await walk(second, SECOND_SESSION);
    const ended = await cmiOf(second, standard.api);
    checkInteractions(standard, ended, [...FIRST_ANSWERS, ...SECOND_ANSWERS]);
    assert.equal(ended.suspend_data, '1:crrrrrr', standard.name);
    assert.equal(standard.score(ended).raw, '86', standard.name);
    standard.finished(ended);
    assert.equal(await second.frame.textContent('#course-status'), standard.completedWords, standard.name);
    assert.equal(lastSet(await second.page.evaluate(() => window.lmsLog), standard.exit), standard.exitAtTheEnd);
    assert.equal(await second.frame.evaluate(() => localStorage.getItem('acmodule.quiz-record')), null,
      `${standard.name}: nothing kept beside the LMS`);
    assert.deepEqual(second.errors, [], standard.name);
    await second.context.close();
  }
});

test('without an LMS the start page shows the record kept in this browser', async () => {
  const url = shared.server.url('/site/index.html');
  const { page, context, errors } = await openPage(shared.browser, url, { 'acmodule.progress-cell': '310' });
  await walk({ page, frame: page }, FIRST_SESSION.slice(0, 9).concat('Escape'));
  assert.equal(await page.evaluate(() => localStorage.getItem('acmodule.quiz-record')), '1:c------');
  await page.reload();
  await page.waitForFunction(() => window.webCourse !== undefined);
  const shown = await recordShown(page);
  assert.equal(shown[0], 'Quizzes answered: 1 of 7. Right at the first try: 0, a score of 0 out of 100.');
  assert.equal(shown[1], 'Quiz 320, capacitor impedance: wrong at the first try, right later');
  assert.deepEqual(errors, []);
  await context.close();
});
