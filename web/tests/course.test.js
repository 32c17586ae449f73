// The web course shell's memory: the progress cell file, the SCORM API's
// discovery and what goes to the LMS.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
  LocalProgress, ScormProgress, cellMemory, cellValue, findScormApi, launchArgument, scormTimespan, startPage,
} from '../site/course.js';

test('the launch argument and the cell file use the desktop shell\'s layout', () => {
  assert.equal(launchArgument('AC3'), 'AC30001632');
  const memory = cellMemory(760);
  assert.equal(memory.length, 1024);
  assert.deepEqual([memory[528], memory[529]], [0xF8, 0x02]);
  assert.equal(memory.reduce((sum, byte) => sum + byte, 0), 0xF8 + 0x02, 'nothing else is written');
  for (const page of [10, 760, 0, 9999, 10000, -1, 32767, -32768])
    assert.equal(cellValue(cellMemory(page)), page, `page ${page}`);
});

test('a new student and one who completed the module start on page 10', () => {
  for (const [cell, page] of [[null, 10], [0, 10], [140, 140], [10000, 10000]])
    assert.equal(startPage(cell), page, `cell ${cell}`);
});

test('session times are SCORM 1.2 timespans', () => {
  const cases = [
    [0, '0000:00:00.00'], [1234, '0000:00:01.23'], [59999, '0000:00:59.99'],
    [3723450, '0001:02:03.45'], [-5, '0000:00:00.00'], [99999 * 3600000, '9999:00:00.00'],
  ];
  for (const [ms, text] of cases) assert.equal(scormTimespan(ms), text, `${ms} ms`);
});

test('the SCORM API is found in this window, its parents, or its opener\'s', () => {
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
  ];
  for (const { why, win, found } of cases) {
    if (win.parent === undefined) win.parent = win;
    assert.equal(findScormApi(win), found, why);
  }
});

// An LMS that keeps its data model in a map and logs every call.
function fakeLms(data = {}, initialized = 'true') {
  const calls = [];
  const model = new Map(Object.entries(data));
  return {
    calls,
    model,
    LMSInitialize: () => { calls.push(['LMSInitialize']); return initialized; },
    LMSGetValue: (element) => model.get(element) ?? '',
    LMSSetValue: (element, value) => { calls.push([element, value]); model.set(element, value); return 'true'; },
    LMSCommit: () => { calls.push(['LMSCommit']); return 'true'; },
    LMSFinish: () => { calls.push(['LMSFinish']); return 'true'; },
  };
}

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
    const progress = new ScormProgress(lms, () => now);
    now += 61500;
    progress.save(save);
    for (const [element, value] of Object.entries(model))
      assert.equal(lms.model.get(element), value, `${why}: ${element}`);
    assert.equal(lms.model.get('cmi.core.session_time'), '0000:01:01.50', why);
    assert.deepEqual(lms.calls.at(-1), ['LMSCommit'], why);
  }
});

test('stored cells are whole 16-bit numbers; anything else is no cell', () => {
  const cases = [['140', 140], ['0', 0], ['-1', -1], ['', null], ['abc', null], ['12.5', null], ['70000', null],
                 [' 140', null]];
  for (const [stored, cell] of cases) {
    assert.equal(new ScormProgress(fakeLms({ 'cmi.core.lesson_location': stored })).cell(), cell, `LMS '${stored}'`);
    const storage = new Map([['acmodule.progress-cell', stored]]);
    const local = new LocalProgress({ getItem: (key) => storage.get(key) ?? null, setItem: () => {} });
    assert.equal(local.cell(), cell, `local '${stored}'`);
  }
});

test('an LMS that refuses the session is left alone', () => {
  const lms = fakeLms({ 'cmi.core.lesson_location': '140' }, 'false');
  const progress = new ScormProgress(lms);
  assert.equal(progress.open, false);
  assert.equal(progress.cell(), null);
  progress.save(200);
  progress.finish();
  assert.deepEqual(lms.calls, [['LMSInitialize']]);
});
