// The quiz record: first tries, the score, the stored form and the LMS
// interactions made of the trace's quiz lines.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { scormTimespan } from '../site/course.js';
import {
  emptyRecord, finalStatus, formatRecord, interactionElements, parseQuizLine, parseRecord, score,
  scormDuration2004, scormTime2004, takeAnswer,
} from '../site/record.js';

const answer = (page, chosen, expected) => ({ page, chosen, expected });

test('only the first answer to a main quiz is scored; a later right answer in its topic puts it right', () => {
  const steps = [
    [answer(320, 16, 4), 'w------', 'the first try at 320 is wrong'],
    [answer(10010, 1, 16), 'w------', 'a wrong remedial answer changes nothing'],
    [answer(10030, 4, 4), 'c------', 'a right remedial answer puts 320 right'],
    [answer(320, 4, 4), 'c------', 'and 320 right afterwards stays as it was'],
    [answer(340, 8, 8), 'cr-----', ''],
    [answer(340, 0, 8), 'cr-----', 'a quiz asked again after F9 keeps its first try'],
    [answer(11010, 2, 2), 'cr-----', 'a remedial quiz before its main quiz is not a first try'],
    [answer(360, 1, 8), 'crw----', ''],
    [answer(360, 8, 8), 'crc----', 'the main quiz right on the second way round'],
    [answer(16010, 19, 19), 'crc----', 'a remedial quiz of an unanswered topic'],
    [answer(720, 3, 3), 'crc---r', ''],
    [answer(330, 1, 1), 'crc---r', 'not a quiz'],
  ];
  let letters = emptyRecord();
  for (const [given, after, why] of steps) {
    letters = takeAnswer(letters, given);
    assert.equal(letters, after, why || `quiz ${given.page}`);
  }
});

test('the score is the share of main quizzes right at the first try', () => {
  const cases = [
    ['-------', { right: 0, answered: 0, raw: 0 }],
    ['w------', { right: 0, answered: 1, raw: 0 }],
    ['crrrrrr', { right: 6, answered: 7, raw: 86 }],
    ['rrrrrcw', { right: 5, answered: 7, raw: 71 }],
    ['rrrrrrr', { right: 7, answered: 7, raw: 100 }],
  ];
  for (const [letters, expected] of cases) assert.deepEqual(score(letters), { ...expected, of: 7 }, letters);
  assert.equal(finalStatus('rrrrrcw', null), 'completed', 'no mastery score');
  assert.equal(finalStatus('rrrrrcw', 71), 'passed');
  assert.equal(finalStatus('rrrrrcw', 72), 'failed');
});

test('the stored record is versioned; anything else reads as empty', () => {
  assert.equal(formatRecord('crrr---'), '1:crrr---');
  const cases = [
    ['1:crrr---', 'crrr---'], ['1:crrr--', '-------'], ['2:crrr---', '-------'], ['1:crrx---', '-------'],
    ['', '-------'], [null, '-------'], [undefined, '-------'], [' 1:crrr---', '-------'],
  ];
  for (const [stored, letters] of cases) assert.equal(parseRecord(stored), letters, String(stored));
});

test('quiz lines of the trace are read, other lines are not', () => {
  assert.deepEqual(parseQuizLine('quiz 16010 19 19'), answer(16010, 19, 19));
  assert.deepEqual(parseQuizLine('quiz 320 0 4'), answer(320, 0, 4));
  for (const line of ['page 320', 'quiz 320 4', 'quiz 320 4 4 1', 'text 1 2 "quiz 320 4 4"', 'quiz -1 4 4'])
    assert.equal(parseQuizLine(line), null, line);
});

test('each answer becomes one interaction in either standard', () => {
  const at = new Date(Date.UTC(2026, 2, 4, 9, 5, 7, 250));
  const given = { page: 16010, chosen: 5, expected: 19, at, latencyMs: 63450 };
  const hours = String(at.getHours()).padStart(2, '0');
  assert.deepEqual(interactionElements('1.2', 3, given, scormTimespan), [
    ['cmi.interactions.3.id', 'quiz-16010'],
    ['cmi.interactions.3.type', 'choice'],
    ['cmi.interactions.3.time', `${hours}:05:07`],
    ['cmi.interactions.3.student_response', '1,3'],
    ['cmi.interactions.3.correct_responses.0.pattern', '1,2,5'],
    ['cmi.interactions.3.result', 'wrong'],
    ['cmi.interactions.3.latency', '0000:01:03.45'],
  ]);
  assert.deepEqual(interactionElements('2004', 0, { ...given, chosen: 19 }), [
    ['cmi.interactions.0.id', 'quiz-16010'],
    ['cmi.interactions.0.type', 'choice'],
    ['cmi.interactions.0.description', 'transients, remedial quiz'],
    ['cmi.interactions.0.timestamp', '2026-03-04T09:05:07.2Z'],
    ['cmi.interactions.0.learner_response', '1[,]2[,]5'],
    ['cmi.interactions.0.correct_responses.0.pattern', '1[,]2[,]5'],
    ['cmi.interactions.0.result', 'correct'],
    ['cmi.interactions.0.latency', 'PT1M3.45S'],
  ]);
  assert.equal(interactionElements('2004', 0, { ...given, page: 720 })[2][1], 'transients');
  // With the quiz's words, SCORM 2004 names the choices and carries the
  // question; SCORM 1.2 keeps the numbers.
  const worded = { ...given, page: 720, chosen: 3, expected: 3, question: 'Which are characteristics of a transient?',
    choices: ['The signal dies out', 'It has higher frequencies', 'It has lower frequencies'] };
  const some = (elements, wanted) => elements.filter(([element]) => wanted.test(element));
  assert.deepEqual(some(interactionElements('2004', 0, worded), /description|response|pattern/), [
    ['cmi.interactions.0.description', 'transients: Which are characteristics of a transient?'],
    ['cmi.interactions.0.learner_response', 'F1-the-signal-dies-out[,]F2-it-has-higher-frequencies'],
    ['cmi.interactions.0.correct_responses.0.pattern', 'F1-the-signal-dies-out[,]F2-it-has-higher-frequencies'],
  ]);
  assert.deepEqual(some(interactionElements('1.2', 0, worded, scormTimespan), /response|pattern/),
    [['cmi.interactions.0.student_response', '1,2'], ['cmi.interactions.0.correct_responses.0.pattern', '1,2']]);
  for (const standard of ['1.2', '2004']) {
    const elements = interactionElements(standard, 0, { ...given, chosen: 0 }, scormTimespan);
    assert.equal(elements.length, standard === '1.2' ? 6 : 7, `${standard}: nothing selected, no response`);
    assert.ok(!elements.some(([element]) => /response$/.test(element)), standard);
  }
});

test('SCORM 2004 times and durations', () => {
  assert.equal(scormTime2004(new Date(Date.UTC(2027, 11, 31, 23, 59, 59, 999))), '2027-12-31T23:59:59.9Z');
  const cases = [[0, 'PT0S'], [1234, 'PT1.23S'], [60000, 'PT1M0S'], [3723450, 'PT1H2M3.45S'],
                 [-5, 'PT0S'], [100 * 3600000, 'PT100H0S']];
  for (const [ms, text] of cases) assert.equal(scormDuration2004(ms), text, `${ms} ms`);
});
