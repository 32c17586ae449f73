// The LMS's run-time API as the course finds and calls it: the search among
// the launching windows, and how refusals are caught and worded.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { LmsSession, describeProblem, findApi } from '../site/lms.js';

test('the API is found in this window, its parents, or its opener\'s', () => {
  const api = { name: 'LMS' };
  const top = { API: api };
  top.parent = top;
  const middle = { parent: top };
  const page = { parent: middle };
  const foreign = { get API() { throw new Error('another origin'); } };
  foreign.parent = foreign;
  const cases = [
    { why: 'this window', win: { API: api }, found: api },
    { why: 'two frames up', win: page, found: api },
    { why: 'the opener\'s parent', win: { parent: null, opener: middle }, found: api },
    { why: 'no LMS', win: { parent: null }, found: null },
    { why: 'a parent of another origin, then the opener', win: { parent: foreign, opener: top }, found: api },
    { why: 'a parent of another origin and no opener', win: { parent: foreign }, found: null },
    { why: 'an opener of another origin', win: { parent: null, get opener() { throw new Error('blocked'); } }, found: null },
  ];
  for (const { why, win, found } of cases) {
    if (win.parent === undefined) win.parent = win;
    assert.equal(findApi(win), found, why);
  }
});

test('a refusal is kept with the LMS\'s code, words and diagnostic, and worded for the student', () => {
  const lms = (overrides) => ({
    LMSInitialize: () => 'true',
    LMSSetValue: () => 'true',
    LMSGetValue: () => '140',
    LMSGetLastError: () => '0',
    LMSGetErrorString: () => '',
    LMSGetDiagnostic: () => '',
    ...overrides,
  });
  const cases = [
    { why: '"false" with the LMS\'s error', api: lms({ LMSSetValue: () => 'false', LMSGetLastError: () => '405',
        LMSGetErrorString: () => 'Incorrect Data Type', LMSGetDiagnostic: () => 'lesson_location is too long.' }),
      call: (s) => s.set('cmi.core.lesson_location', '140'), result: false,
      words: 'LMSSetValue(cmi.core.lesson_location) was refused: error 405, Incorrect Data Type (lesson_location is too long)' },
    { why: 'a diagnostic that repeats the error\'s words', api: lms({ LMSInitialize: () => false,
        LMSGetLastError: () => 101, LMSGetErrorString: () => 'General exception', LMSGetDiagnostic: () => 'General exception' }),
      call: (s) => s.initialize(), result: false, words: 'LMSInitialize was refused: error 101, General exception' },
    { why: 'a thrown exception', api: lms({ LMSInitialize: () => { throw new Error('not ready'); } }),
      call: (s) => s.initialize(), result: false, words: 'LMSInitialize failed: not ready' },
    { why: '"false" from an LMS that gives no error', api: lms({ LMSSetValue: () => 'false', LMSGetLastError: undefined }),
      call: (s) => s.set('cmi.core.exit', 'suspend'), result: false,
      words: 'LMSSetValue(cmi.core.exit) failed: no reason given' },
    { why: 'a read with an error code', api: lms({ LMSGetValue: () => '', LMSGetLastError: () => '201' }),
      call: (s) => s.get('cmi.core.lesson_location'), result: null,
      words: 'LMSGetValue(cmi.core.lesson_location) was refused: error 201' },
    { why: 'a read that works', api: lms({}), call: (s) => s.get('cmi.core.lesson_location'), result: '140', words: null },
    { why: 'a read whose error query throws', api: lms({ LMSGetLastError: () => { throw new Error('x'); } }),
      call: (s) => s.get('cmi.core.lesson_location'), result: '140', words: null },
  ];
  for (const { why, api, call, result, words } of cases) {
    const session = new LmsSession(api);
    assert.equal(call(session), result, why);
    assert.equal(session.problem && describeProblem(session.problem), words, why);
  }
});

test('a session is open from a successful start until a successful finish', () => {
  let finishes = 'false';
  const session = new LmsSession({ LMSInitialize: () => 'true', LMSFinish: () => finishes, LMSGetLastError: () => '101' });
  assert.equal(session.initialize(), true);
  assert.equal(session.finish(), false);
  assert.equal(session.initialized, true, 'a refused finish leaves it open');
  finishes = 'true';
  assert.equal(session.finish(), true);
  assert.equal(session.initialized, false);
});
