// The SCORM 1.2 package in an LMS: scorm-again is the LMS side, the package
// is unpacked from the build's zip and launched in a frame as an LMS does.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import {
  COURSE, NODE_MODULES, PACKAGE, lessonRun, openPage, pageAfter, press, pressAll, screenText, shownPage,
  useBrowserAndServer, waitForEnd, waitForProgram,
} from './support.js';

// The pages of the walks, from the page graph.
const FIRST = COURSE.first;
const SECOND = pageAfter(FIRST);
const THIRD = pageAfter(FIRST, 2);

let unpacked;

before(() => {
  unpacked = fs.mkdtempSync(path.join(os.tmpdir(), 'web-scorm-'));
  execFileSync('unzip', ['-q', PACKAGE, '-d', unpacked]);
});

const shared = useBrowserAndServer(() => ({
  '/package/': unpacked,
  '/scorm-again/': path.join(NODE_MODULES, 'scorm-again', 'dist'),
  '/lms/': path.dirname(fileURLToPath(import.meta.url)),
}));

after(() => {
  fs.rmSync(unpacked, { recursive: true, force: true });
});

// One LMS session; `earlier` is the learner's cmi data from the LMS's store,
// `options` more of lms.html's query.
async function launch(earlier = null, options = {}) {
  const query = new URLSearchParams(options);
  if (earlier) query.set('cmi', JSON.stringify(earlier));
  const { page, context, errors } = await openPage(shared.browser, shared.server.url(`/lms/lms.html?${query}`));
  const frame = page.frame({ url: /\/package\/index\.html/ });
  await frame.waitForFunction(() => window.webCourse !== undefined);
  return { page, context, errors, frame };
}

const lms = (page, element) =>
  page.evaluate((name) => name.split('.').reduce((at, key) => at[key], window.API), element);
const logged = (page) => page.evaluate(() => window.lmsLog);
const lastSet = (log, element) => log.filter((entry) => entry[0] === element).map((entry) => entry[1]).at(-1);

async function startModule(session) {
  await session.frame.click('#start-course');
  await waitForProgram(session.frame);
}

test('a halted module reports its resume page and resumes there in the next session', async () => {
  const first = await launch();
  assert.equal(await first.frame.textContent('#course-status'), 'You have not started the module yet.');
  await startModule(first);
  assert.equal(await lms(first.page, 'cmi.core.lesson_status'), 'incomplete');
  await pressAll(first.page, ['F10', 'F10'], first.frame);
  await press(first.page, 'Escape', first.frame);
  await waitForEnd(first.frame);
  const log = await logged(first.page);
  assert.equal(await lms(first.page, 'cmi.core.lesson_location'), String(THIRD));
  assert.equal(await lms(first.page, 'cmi.core.lesson_status'), 'incomplete');
  assert.equal(lastSet(log, 'cmi.core.exit'), 'suspend');
  assert.match(lastSet(log, 'cmi.core.session_time'), /^\d{4}:\d{2}:\d{2}\.\d{2}$/);
  assert.ok(log.some((entry) => entry[0] === 'LMSCommit'), 'committed');
  assert.equal(await first.frame.evaluate(() => localStorage.getItem('acmodule.progress-cell')), null,
    'nothing kept beside the LMS');
  assert.deepEqual(first.errors, []);
  await first.context.close();

  const second = await launch({ core: { lesson_location: String(THIRD), lesson_status: 'incomplete', entry: 'resume' } });
  assert.equal(await second.frame.textContent('#course-status'), `You left the module at page ${THIRD}.`);
  await startModule(second);
  assert.equal(await shownPage(second.frame), THIRD);
  await second.context.close();
});

test('completing the last page reports completed, and the next session offers a review', async () => {
  const first = await launch({ core: { lesson_location: String(COURSE.last), lesson_status: 'incomplete', entry: 'resume' } });
  await startModule(first);
  assert.equal(await shownPage(first.frame), COURSE.last);
  await press(first.page, 'F10', first.frame);
  await waitForEnd(first.frame);
  assert.equal(await lms(first.page, 'cmi.core.lesson_status'), 'completed');
  assert.equal(await lms(first.page, 'cmi.core.lesson_location'), '0');
  assert.equal(lastSet(await logged(first.page), 'cmi.core.exit'), '');
  await first.context.close();

  const second = await launch({ core: { lesson_location: '0', lesson_status: 'completed' } });
  assert.equal(await second.frame.textContent('#course-status'), 'You have completed the module.');
  assert.equal(await second.frame.textContent('#start-course'), `Review from page ${FIRST}`);
  await startModule(second);
  assert.equal(await shownPage(second.frame), FIRST);
  await pressAll(second.page, ['F10', 'Escape'], second.frame);
  await waitForEnd(second.frame);
  assert.equal(await lms(second.page, 'cmi.core.lesson_location'), String(SECOND));
  assert.equal(await lms(second.page, 'cmi.core.lesson_status'), 'completed', 'a review keeps the status');
  await second.context.close();
});

test('closing the course mid-page reports the resume page and finishes the session', async () => {
  const from = lessonRun(2);
  const session = await launch({ core: { lesson_location: String(from), lesson_status: 'incomplete', entry: 'resume' } });
  await startModule(session);
  await pressAll(session.page, ['F10'], session.frame);
  await session.page.evaluate(() => { document.getElementById('course').src = 'about:blank'; });
  await session.page.waitForFunction(() => window.lmsLog.some((entry) => entry[0] === 'LMSFinish'));
  const log = await logged(session.page);
  assert.equal(lastSet(log, 'cmi.core.lesson_location'), String(pageAfter(from)));
  assert.equal(lastSet(log, 'cmi.core.exit'), 'suspend');
  await session.context.close();
});

const problem = (session) => session.frame.evaluate(() => {
  const note = document.getElementById('progress-problem');
  return note.hidden ? '' : note.textContent;
});
const keptLocally = (session) => session.frame.evaluate(() => localStorage.getItem('acmodule.progress-cell'));

test('a course frame reloaded after the session finished resumes from the LMS and saves there', async () => {
  const from = lessonRun(4);
  const [third, fourth] = [pageAfter(from, 2), pageAfter(from, 3)];
  const session = await launch({ core: { lesson_location: String(from), lesson_status: 'incomplete', entry: 'resume' } });
  await startModule(session);
  await pressAll(session.page, ['F10', 'F10'], session.frame);
  assert.equal(await shownPage(session.frame), third);
  await session.frame.goto(session.frame.url());
  await session.frame.waitForFunction(() => window.webCourse !== undefined);
  assert.ok((await logged(session.page)).some((entry) => entry[0] === 'LMSFinish'), 'the leave finished the session');
  assert.equal(await lms(session.page, 'cmi.core.lesson_location'), String(third));

  assert.equal(await session.frame.textContent('#course-status'), `You left the module at page ${third}.`);
  assert.match(await problem(session), /^The LMS did not open this session: LMSInitialize was refused: error 101.*Your place was read from the LMS\./);
  await startModule(session);
  assert.equal(await shownPage(session.frame), third);
  await press(session.page, 'F10', session.frame);
  assert.equal(await shownPage(session.frame), fourth);
  await press(session.page, 'Escape', session.frame);
  await waitForEnd(session.frame);
  // scorm-again still takes values after LMSFinish: the notice goes once they land.
  assert.equal(await problem(session), '');
  assert.equal(await lms(session.page, 'cmi.core.lesson_location'), String(fourth));
  assert.equal(await session.frame.textContent('#start-course'), `Resume at page ${fourth}`);
  assert.equal(await keptLocally(session), null, 'nothing kept beside the LMS');
  assert.deepEqual(session.errors, []);
  await session.context.close();
});

// The notice of a place, the second page, that the LMS did not keep, and why.
const unkept = (why) => new RegExp(`^The LMS did not keep your place, page ${SECOND}: ${why.source}`);

test('an LMS whose calls fail is told to the student, and the progress is kept nowhere else', async () => {
  const cases = [
    { refuse: 'LMSInitialize', by: 'false', before: /^The LMS did not open this session: LMSInitialize was refused: error 101/,
      after: unkept(/LMSSetValue\(cmi\.core\.lesson_location\) was refused: error 301/) },
    { refuse: 'LMSInitialize', by: 'throw', before: /^The LMS did not open this session: LMSInitialize failed: LMSInitialize is out of order\./,
      after: unkept(/LMSSetValue\(cmi\.core\.lesson_location\) was refused: error 301/) },
    { refuse: 'LMSGetValue', by: 'throw', status: 'The course could not read where you left the module.',
      before: /^The LMS did not give your place in the module: LMSGetValue\(cmi\.core\.lesson_location\) failed: LMSGetValue is out of order\./,
      after: null },
    { refuse: 'LMSSetValue', by: 'false', before: /^The LMS did not record that you started the module: LMSSetValue\(cmi\.core\.lesson_status\) was refused: error 101/,
      after: unkept(/LMSSetValue\(cmi\.core\.lesson_location\) was refused: error 101/) },
    { refuse: 'LMSCommit', by: 'throw', before: null,
      after: unkept(/LMSCommit failed: LMSCommit is out of order\./) },
  ];
  for (const { refuse, by, status, before, after } of cases) {
    const why = `${refuse} answers ${by}`;
    const session = await launch(null, { refuse, by });
    if (status) assert.equal(await session.frame.textContent('#course-status'), status, why);
    if (before) assert.match(await problem(session), before, why);
    else assert.equal(await problem(session), '', why);
    await startModule(session);
    await pressAll(session.page, ['F10', 'Escape'], session.frame);
    await waitForEnd(session.frame);
    if (after) assert.match(await problem(session), after, why);
    else assert.equal(await problem(session), '', `${why}: saving worked`);
    assert.equal(await session.frame.textContent('#start-course'), `Resume at page ${SECOND}`, why);
    assert.equal(await session.frame.textContent('#progress-kept'), 'Your progress is kept by the LMS.', why);
    assert.equal(await keptLocally(session), null, `${why}: nothing kept beside the LMS`);
    assert.deepEqual(session.errors, [], why);
    await session.context.close();
  }
});

test('a learner whose LMS preference is Spanish finds the start page in Spanish', async () => {
  const session = await launch({ student_preference: { language: 'es' } });
  await session.frame.waitForFunction(() => document.documentElement.lang === 'es');
  assert.equal(await session.frame.inputValue('#language'), 'es');
  assert.equal(await session.frame.textContent('#start-course'), 'Empezar el módulo');
  assert.equal(await session.frame.textContent('#course-status'), 'Todavía no ha empezado el módulo.');
  assert.equal(await session.frame.textContent('#progress-kept'), 'Su progreso lo guarda la plataforma de aprendizaje.');
  assert.deepEqual(session.errors, []);
  await session.context.close();
});

test('a learner whose LMS preference is German takes the module in German', async () => {
  const session = await launch({ student_preference: { language: 'de' } });
  assert.equal(await session.frame.inputValue('#language'), 'de');
  await startModule(session);
  const lines = await screenText(session.frame);
  assert.ok(lines.some((line) => line.includes('Willkommen zum dritten Modul')), lines.join('\n'));
  assert.ok(lines.some((line) => line.startsWith('F10 Weiter')), 'the status line\'s keys too');
  assert.deepEqual(session.errors, []);
  await session.context.close();
});
