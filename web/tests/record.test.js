// The quiz record: first tries, the score, the stored form and the LMS
// interactions made of the trace's quiz lines.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { scormTimespan } from '../site/course.js';
import {
  emptyRecord, finalStatus, formatRecord, interactionElements, parseCourse, parseQuizLine, parseRecord, quizSummaries,
  score, scormDuration2004, scormTime2004, takeAnswer,
} from '../site/record.js';
import { ADDED, SEVEN, SEVEN_TEXT, WITHOUT_340 } from './fixture_courses.js';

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
  let letters = emptyRecord(SEVEN);
  for (const [given, after, why] of steps) {
    letters = takeAnswer(SEVEN, letters, given);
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
  assert.equal(formatRecord(SEVEN, 'crrr---'), '1:crrr---');
  const cases = [
    ['1:crrr---', 'crrr---'], ['1:crrr--', '-------'], ['2:crrr---', '-------'], ['1:crrx---', '-------'],
    ['', '-------'], [null, '-------'], [undefined, '-------'], [' 1:crrr---', '-------'],
    ['2:320c,340r,720w', 'cr----w'], ['2:', '-------'], ['2:320c,', '-------'], ['3:320c', '-------'],
  ];
  for (const [stored, letters] of cases) assert.equal(parseRecord(SEVEN, stored), letters, String(stored));
  assert.equal(formatRecord(SEVEN, parseRecord(SEVEN, '2:320c,340r,720w')), '1:cr----w',
    'the seven quizzes of a "1:" record are written in that form');
});

// A record stored before an author added quiz 330 or took out quiz 340:
// each letter stays with its quiz, and the record written names them.
test('a record kept before a quiz was added or taken out keeps its meaning', () => {
  const added = parseRecord(ADDED, '1:wr-----');
  assert.equal(added, 'w-r-----', '330 is not answered yet');
  const answered = takeAnswer(ADDED, takeAnswer(ADDED, added, answer(330, 2, 2)), answer(10010, 16, 16));
  assert.equal(answered, 'crr-----');
  assert.deepEqual(score(answered), { right: 2, answered: 3, of: 8, raw: 25 });
  assert.equal(formatRecord(ADDED, answered), '2:320c,330r,340r,360-,380-,680-,700-,720-');
  assert.deepEqual(quizSummaries(ADDED, answered).slice(0, 2), [
    { page: 320, topic: 'capacitor impedance', said: 'wrong at the first try, right later' },
    { page: 330, topic: 'resonance', said: 'right at the first try' }]);

  const taken = parseRecord(WITHOUT_340, formatRecord(ADDED, answered));
  assert.equal(taken, 'c-----', '330 is not in this course; 340 is gone');
  assert.equal(parseRecord(WITHOUT_340, '1:wr----r'), 'w----r');
  assert.equal(takeAnswer(WITHOUT_340, taken, answer(11010, 2, 2)), taken, 'a remedial quiz of a quiz taken out');
  assert.deepEqual(score('c-----'), { right: 0, answered: 1, of: 6, raw: 0 });
  assert.equal(formatRecord(WITHOUT_340, 'c-----'), '2:320c,360-,380-,680-,700-,720-');
});

test('a course description of another format is refused', () => {
  assert.deepEqual(parseCourse(SEVEN_TEXT.replace(/\n/g, '\r\n')), SEVEN, 'Windows line ends');
  for (const text of ['', 'acmodule-course 2\nfirst 10\nlast 760\n', SEVEN_TEXT.replace('first 10\n', '')])
    assert.throws(() => parseCourse(text), /not a course description/, text.slice(0, 20));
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
  assert.deepEqual(interactionElements(SEVEN, '1.2', 3, given, scormTimespan), [
    ['cmi.interactions.3.id', 'quiz-16010'],
    ['cmi.interactions.3.type', 'choice'],
    ['cmi.interactions.3.time', `${hours}:05:07`],
    ['cmi.interactions.3.student_response', '1,3'],
    ['cmi.interactions.3.correct_responses.0.pattern', '1,2,5'],
    ['cmi.interactions.3.result', 'wrong'],
    ['cmi.interactions.3.latency', '0000:01:03.45'],
  ]);
  assert.deepEqual(interactionElements(SEVEN, '2004', 0, { ...given, chosen: 19 }), [
    ['cmi.interactions.0.id', 'quiz-16010'],
    ['cmi.interactions.0.type', 'choice'],
    ['cmi.interactions.0.description', 'transients, remedial quiz'],
    ['cmi.interactions.0.timestamp', '2026-03-04T09:05:07.2Z'],
    ['cmi.interactions.0.learner_response', '1[,]2[,]5'],
    ['cmi.interactions.0.correct_responses.0.pattern', '1[,]2[,]5'],
    ['cmi.interactions.0.result', 'correct'],
    ['cmi.interactions.0.latency', 'PT1M3.45S'],
  ]);
  assert.equal(interactionElements(SEVEN, '2004', 0, { ...given, page: 720 })[2][1], 'transients');
  assert.equal(interactionElements(ADDED, '2004', 0, { ...given, page: 10510 })[2][1], 'resonance, remedial quiz');
  // With the quiz's English words from the course description, SCORM 2004
  // names the choices and carries the question, whatever language the
  // student read them in; SCORM 1.2 keeps the numbers.
  const WORDED = parseCourse(`${SEVEN_TEXT}question 720 Which are  characteristics of a transient?
choice 720 F1 The signal dies out
choice 720 F2 It has higher frequencies
choice 720 F3 It has lower frequencies
choice 720 F9 Not a key
`);
  assert.deepEqual(WORDED.words.get(720), { question: 'Which are characteristics of a transient?',
    choices: ['The signal dies out', 'It has higher frequencies', 'It has lower frequencies'] });
  const worded = { ...given, page: 720, chosen: 3, expected: 3 };
  const some = (elements, wanted) => elements.filter(([element]) => wanted.test(element));
  assert.deepEqual(some(interactionElements(WORDED, '2004', 0, worded), /description|response|pattern/), [
    ['cmi.interactions.0.description', 'transients: Which are characteristics of a transient?'],
    ['cmi.interactions.0.learner_response', 'F1-the-signal-dies-out[,]F2-it-has-higher-frequencies'],
    ['cmi.interactions.0.correct_responses.0.pattern', 'F1-the-signal-dies-out[,]F2-it-has-higher-frequencies'],
  ]);
  assert.deepEqual(some(interactionElements(WORDED, '1.2', 0, worded, scormTimespan), /response|pattern/),
    [['cmi.interactions.0.student_response', '1,2'], ['cmi.interactions.0.correct_responses.0.pattern', '1,2']]);
  for (const standard of ['1.2', '2004']) {
    const elements = interactionElements(SEVEN, standard, 0, { ...given, chosen: 0 }, scormTimespan);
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
