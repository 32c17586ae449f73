// The web course shell's memory: the progress cell file, the SCORM API's
// discovery and what goes to the LMS.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
  BrowserProgress, LmsProgress, cellMemory, cellValue, launchArgument, openProgress, scormTimespan, startPage,
} from '../site/course.js';
import { LmsSession, SCORM_2004 } from '../site/lms.js';
import { ADDED, SEVEN } from './fixture_courses.js';

test('the launch argument and the cell file use the desktop shell\'s layout', () => {
  assert.equal(launchArgument('AC3'), 'AC30001632');
  const memory = cellMemory(760);
  assert.equal(memory.length, 1024);
  assert.deepEqual([memory[528], memory[529]], [0xF8, 0x02]);
  assert.equal(memory.reduce((sum, byte) => sum + byte, 0), 0xF8 + 0x02, 'nothing else is written');
  for (const page of [10, 760, 0, 9999, 10000, -1, 32767, -32768])
    assert.equal(cellValue(cellMemory(page)), page, `page ${page}`);
});

test('a new student and one who completed the module start on the first page', () => {
  for (const [cell, page] of [[null, 10], [0, 10], [140, 140], [10000, 10000]])
    assert.equal(startPage(SEVEN, cell), page, `cell ${cell}`);
});

test('session times are SCORM 1.2 timespans', () => {
  const cases = [
    [0, '0000:00:00.00'], [1234, '0000:00:01.23'], [59999, '0000:00:59.99'],
    [3723450, '0001:02:03.45'], [-5, '0000:00:00.00'], [99999 * 3600000, '9999:00:00.00'],
  ];
  for (const [ms, text] of cases) assert.equal(scormTimespan(ms), text, `${ms} ms`);
});

// An LMS that keeps its data model in a map and logs every call; `refuse`
// names the calls that answer "false" (with error 101) while it is set.
function fakeLms(data = {}, refuse = []) {
  const calls = [];
  const model = new Map(Object.entries(data));
  let error = '0';
  const answer = (call, work) => (...args) => {
    calls.push([call, ...args]);
    if (lms.refuse.includes(call)) {
      error = '101';
      return call === 'LMSGetValue' ? '' : 'false';
    }
    error = '0';
    return work(...args);
  };
  const lms = {
    calls,
    model,
    refuse,
    LMSInitialize: answer('LMSInitialize', () => 'true'),
    LMSGetValue: answer('LMSGetValue', (element) => model.get(element) ?? ''),
    LMSSetValue: answer('LMSSetValue', (element, value) => { model.set(element, value); return 'true'; }),
    LMSCommit: answer('LMSCommit', () => 'true'),
    LMSFinish: answer('LMSFinish', () => 'true'),
    LMSGetLastError: () => error,
    LMSGetErrorString: (code) => (code === '101' ? 'General exception' : 'No error'),
    LMSGetDiagnostic: () => '',
  };
  return lms;
}

const sets = (lms) => lms.calls.filter((call) => call[0] === 'LMSSetValue').map((call) => call.slice(1));
const scorm = (lms, now, course = SEVEN) => new LmsProgress(course, new LmsSession(lms), now);

test('the LMS learns the resume page, the status, the exit and the session time', () => {
  const cases = [
    { why: 'first session, halted', status: 'not attempted', save: 140,
      model: { 'cmi.core.lesson_location': '140', 'cmi.core.lesson_status': 'incomplete',
               'cmi.core.exit': 'suspend' } },
    { why: 'completed', status: 'incomplete', save: 0,
      model: { 'cmi.core.lesson_location': '0', 'cmi.core.lesson_status': 'completed', 'cmi.core.exit': '' } },
    { why: 'a review after completion keeps the status', status: 'completed', save: 200,
      model: { 'cmi.core.lesson_location': '200', 'cmi.core.lesson_status': 'completed', 'cmi.core.exit': 'suspend' } },
  ];
  for (const { why, status, save, model } of cases) {
    let now = 1000;
    const lms = fakeLms({ 'cmi.core.lesson_status': status });
    const progress = scorm(lms, () => now);
    now += 61500;
    progress.save(save);
    for (const [element, value] of Object.entries(model))
      assert.equal(lms.model.get(element), value, `${why}: ${element}`);
    assert.equal(lms.model.get('cmi.core.session_time'), '0000:01:01.50', why);
    assert.deepEqual(lms.calls.at(-1), ['LMSCommit', ''], why);
    assert.equal(progress.problem, '', why);
  }
});

test('stored cells are whole 16-bit numbers; anything else is no cell', () => {
  const cases = [['140', 140], ['0', 0], ['-1', -1], ['', null], ['abc', null], ['12.5', null], ['70000', null],
                 [' 140', null]];
  for (const [stored, cell] of cases) {
    assert.equal(scorm(fakeLms({ 'cmi.core.lesson_location': stored })).cell(), cell, `LMS '${stored}'`);
    const storage = new Map([['acmodule.progress-cell', stored]]);
    const local = new BrowserProgress(SEVEN, { getItem: (key) => storage.get(key) ?? null, setItem: () => {} });
    assert.equal(local.cell(), cell, `local '${stored}'`);
  }
});

test('an LMS that will not open the session is still read, asked again at each save, and never left', () => {
  // As scorm-again answers a course frame reloaded after LMSFinish: the
  // session stays closed, its data readable.
  const lms = fakeLms({ 'cmi.core.lesson_location': '40', 'cmi.core.lesson_status': 'incomplete' },
    ['LMSInitialize', 'LMSSetValue', 'LMSCommit']);
  const progress = scorm(lms);
  assert.equal(progress.cell(), 40);
  assert.equal(progress.known, true);
  assert.match(progress.problem, /^The LMS did not open this session: LMSInitialize was refused: error 101, General exception\. Your place was read from the LMS\./);
  assert.equal(progress.save(60), false);
  assert.equal(progress.cell(), 60, 'the page knows where the student is');
  assert.match(progress.problem, /^The LMS did not keep your place, page 60: LMSSetValue\(cmi\.core\.lesson_location\) was refused: error 101, General exception\./);
  assert.equal(lms.calls.filter((call) => call[0] === 'LMSInitialize').length, 2, 'asked to open again');
  assert.equal(sets(lms).length, 3, 'every element tried');

  lms.refuse = [];
  assert.equal(progress.save(70), true);
  assert.equal(progress.problem, '');
  assert.equal(lms.model.get('cmi.core.lesson_location'), '70');
  progress.finish();
  assert.deepEqual(lms.calls.at(-1), ['LMSFinish', '']);
});

test('an LMS whose calls throw is reported with what they threw', () => {
  const lms = fakeLms({ 'cmi.core.lesson_location': '140' });
  lms.LMSGetValue = () => { throw new TypeError('lms.store is undefined'); };
  const progress = scorm(lms);
  assert.equal(progress.known, false);
  assert.equal(progress.cell(), null);
  assert.match(progress.problem, /^The LMS did not give your place in the module: LMSGetValue\(cmi\.core\.lesson_location\) failed: lms\.store is undefined\./);
  assert.deepEqual(sets(lms), [], 'a status it could not read is not overwritten');
  lms.LMSCommit = () => { throw new Error('the connection to the LMS was lost'); };
  assert.equal(progress.save(150), false);
  assert.match(progress.problem, /^The LMS did not keep your place, page 150: LMSCommit failed: the connection to the LMS was lost\./);
});

test('a browser that refuses local storage keeps the place in the page and says so', () => {
  const refused = (what) => { throw new DOMException(`The ${what} was denied.`, 'SecurityError'); };
  const cases = [
    { why: 'the getter throws', win: { get localStorage() { return refused('access'); } },
      where: 'page', problem: /does not let the course keep your progress \(its local storage is blocked: SecurityError: The access was denied\.\)/ },
    { why: 'no local storage', win: { localStorage: null },
      where: 'page', problem: /does not let the course keep your progress \(it has no local storage\)/ },
    { why: 'reading throws', win: { localStorage: { getItem: () => refused('read'), setItem: () => {} } },
      where: 'browser', problem: /refused to read your progress \(SecurityError: The read was denied\.\)/ },
  ];
  for (const { why, win, where, problem } of cases) {
    win.parent = win;
    const progress = openProgress(win, SEVEN);
    assert.equal(progress.where, where, why);
    assert.match(progress.problem, problem, why);
    assert.equal(progress.cell(), null, why);
    progress.save(200);
    assert.equal(progress.cell(), 200, `${why}: kept in the page`);
  }

  const full = new BrowserProgress(SEVEN, { getItem: () => '30', setItem: () => { throw new DOMException('full', 'QuotaExceededError'); } });
  assert.equal(full.save(40), false);
  assert.equal(full.cell(), 40);
  assert.match(full.problem, /^This browser refused to keep your place \(QuotaExceededError: full\)/);
});

test('answers go to the LMS while it takes them, and a record it would not give is not overwritten', () => {
  const at = new Date(2026, 0, 5, 10, 0, 0);
  const answers = [{ page: 320, chosen: 16, expected: 4 }, { page: 10010, chosen: 16, expected: 16 },
    { page: 340, chosen: 8, expected: 8 }].map((answer) => ({ ...answer, at, latencyMs: 4000 }));
  const ids = (lms) => sets(lms).filter(([element]) => /^cmi\.interactions\.\d+\.id$/.test(element));

  // An LMS that keeps two interactions of an earlier session and one more.
  const full = fakeLms({ 'cmi.interactions._count': '2', 'cmi.suspend_data': '1:-------' });
  const take = full.LMSSetValue;
  const refused = [];
  full.LMSSetValue = (element, value) => {
    if (!element.startsWith('cmi.interactions.3.')) return take(element, value);
    refused.push(element);
    return 'false';
  };
  const progress = scorm(full);
  for (const answer of answers) progress.answered(answer);
  assert.deepEqual(ids(full), [['cmi.interactions.2.id', 'quiz-320']]);
  assert.deepEqual(refused, ['cmi.interactions.3.id'], 'none tried after the refused one');
  assert.equal(full.model.get('cmi.suspend_data'), '1:cr-----');
  assert.deepEqual(['raw', 'min', 'max'].map((part) => full.model.get(`cmi.core.score.${part}`)), ['14', '0', '100']);
  assert.equal(progress.problem, '', 'a full LMS is no trouble for the student');
  assert.deepEqual(full.calls.at(-1), ['LMSCommit', '']);

  const unread = fakeLms({ 'cmi.suspend_data': '1:rrrrrrr' });
  const read = unread.LMSGetValue;
  unread.LMSGetValue = (element) => {
    if (element === 'cmi.suspend_data') throw new Error('suspend data unavailable');
    return read(element);
  };
  scorm(unread).answered(answers[0]);
  assert.equal(unread.model.get('cmi.suspend_data'), '1:rrrrrrr');
  assert.equal(unread.model.get('cmi.core.score.raw'), undefined);
  assert.equal(ids(unread).length, 1, 'the answer itself still goes');
});

// A "1:" record kept in an LMS's suspend data or in local storage before an
// author added quiz 330: read with each letter at its quiz, and written
// back in the form that names them.
test('a record stored before a quiz was added keeps its meaning in the LMS and in the browser', () => {
  const at = new Date(2026, 0, 5, 10, 0, 0);
  const added = { page: 330, chosen: 2, expected: 2, at, latencyMs: 1000 };
  const lms = fakeLms({ 'cmi.suspend_data': '1:wr-----' });
  const fromLms = scorm(lms, undefined, ADDED);
  assert.equal(fromLms.record(), 'w-r-----');
  fromLms.answered(added);
  assert.equal(lms.model.get('cmi.suspend_data'), '2:320w,330r,340r,360-,380-,680-,700-,720-');
  assert.equal(lms.model.get('cmi.core.score.raw'), '25', '2 of 8 right at the first try');

  const storage = new Map([['acmodule.quiz-record', '1:wr-----']]);
  const local = new BrowserProgress(ADDED, { getItem: (key) => storage.get(key) ?? null,
    setItem: (key, value) => storage.set(key, value) });
  assert.equal(local.record(), 'w-r-----');
  local.answered(added);
  assert.equal(storage.get('acmodule.quiz-record'), '2:320w,330r,340r,360-,380-,680-,700-,720-');
  assert.equal(new BrowserProgress(SEVEN, { getItem: (key) => storage.get(key) ?? null }).record(), 'wr-----',
    'read back by the course without 330');
});

test('a mastery score from the LMS makes the end passed or failed', () => {
  const cases = [['', 'completed'], ['14', 'passed'], ['15', 'failed']];
  for (const [mastery, status] of cases) {
    const lms = fakeLms({ 'cmi.student_data.mastery_score': mastery });
    const progress = scorm(lms);
    progress.answered({ page: 320, chosen: 4, expected: 4, at: new Date(), latencyMs: 0 });
    progress.save(0);
    assert.equal(lms.model.get('cmi.core.lesson_status'), status, `mastery '${mastery}'`);
  }
});

test('in SCORM 2004 the score is judged only once the module is completed', () => {
  // The 1.2 stand-in under SCORM 2004's names.
  const lms = fakeLms({ 'cmi.completion_status': 'unknown', 'cmi.scaled_passing_score': '0.14' });
  const api = {
    Initialize: lms.LMSInitialize, GetValue: lms.LMSGetValue, SetValue: lms.LMSSetValue, Commit: lms.LMSCommit,
    Terminate: lms.LMSFinish, GetLastError: lms.LMSGetLastError, GetErrorString: lms.LMSGetErrorString,
    GetDiagnostic: lms.LMSGetDiagnostic,
  };
  const progress = new LmsProgress(SEVEN, new LmsSession(api, SCORM_2004));
  assert.equal(progress.mastery, 14, 'not 14.000000000000002');
  assert.deepEqual([lms.model.get('cmi.completion_status'), lms.model.get('cmi.success_status')],
    ['incomplete', 'unknown']);
  progress.answered({ page: 320, chosen: 4, expected: 4, at: new Date(), latencyMs: 0 });
  progress.answered({ page: 340, chosen: 1, expected: 8, at: new Date(), latencyMs: 0 });
  assert.equal(lms.model.get('cmi.score.raw'), '14', 'the score as it grows');
  assert.equal(lms.model.has('cmi.score.scaled'), false, 'but nothing an LMS would judge');
  progress.save(200);
  assert.equal(lms.model.has('cmi.score.scaled'), false, 'nor when the student leaves on the way');
  assert.equal(lms.model.get('cmi.success_status'), 'unknown');
  progress.save(0);
  assert.deepEqual(['cmi.completion_status', 'cmi.score.scaled', 'cmi.success_status'].map((e) => lms.model.get(e)),
    ['completed', '0.14', 'passed']);
  const order = sets(lms).map(([element]) => element);
  assert.ok(order.lastIndexOf('cmi.completion_status') < order.indexOf('cmi.score.scaled'), 'completed first');
});
