// record.js - the student's quiz record: which of the module's main quizzes
// were answered right at the first try, the score made of them, and each
// submitted answer as an LMS interaction.
//
// The quizzes come from the course description the native build writes from
// acmodule's page table (course.txt; the site has it in
// course_description.js): the main quizzes in the order a student meets them,
// the main quiz of each remedial quiz, their topics.  acmodule traces every
// submitted answer as "quiz PAGE CHOSEN EXPECTED" (the chosen and the
// expected answer mask, bit 0 for F1).
//
// The record is the same one the desktop course shell keeps: a letter per
// main quiz, "-" not answered yet, "r" right at the first try, "w" wrong at
// the first try, "c" wrong at first and answered right since, on the quiz
// itself or on one of its remedial quizzes.  In memory it is a string of
// those letters in the order of the course's main quizzes.  Stored, "1:" and
// seven letters scores the quizzes of the description's record-1 line in
// that order; "2:320r,340w,..." names each quiz with its letter, so that a
// record keeps its meaning when quizzes are added or taken out.  "1:" is
// written while the course's main quizzes are those of record-1.

import { choiceIdentifier, quizDescription } from './quiz_text.js';
import { N_, t } from './words.js';

const NOT_ANSWERED = '-';
const RIGHT_FIRST = 'r';
const WRONG_FIRST = 'w';
const RIGHT_LATER = 'c';

// The course of a description's text: { first, last, mainQuizzes: [page],
// quizzes: Map(page -> { main, choices, topic }), recordOne: [page],
// words: Map(page -> { question, choices: [text] }) }, the words each quiz's
// English.  Throws on a description of another format.
export function parseCourse(text) {
  const course = { first: null, last: null, mainQuizzes: [], quizzes: new Map(), recordOne: [], words: new Map() };
  const wordsOf = (page) => {
    if (!course.words.has(page)) course.words.set(page, { question: '', choices: [] });
    return course.words.get(page);
  };
  let format = null;
  for (const line of String(text).split('\n')) {
    const [word, ...fields] = line.trim().split(/\s+/);
    const number = (i) => Number(fields[i]);
    if (word === 'acmodule-course') format = fields.join(' ');
    else if (word === 'first') course.first = number(0);
    else if (word === 'last') course.last = number(0);
    else if (word === 'main') {
      course.mainQuizzes.push(number(0));
      course.quizzes.set(number(0), { main: number(0), choices: number(1), topic: fields.slice(2).join(' ') });
    } else if (word === 'remedial') {
      course.quizzes.set(number(0), { main: number(1), choices: number(2), topic: fields.slice(3).join(' ') });
    } else if (word === 'record-1') course.recordOne = fields.map(Number);
    else if (word === 'question') wordsOf(number(0)).question = fields.slice(1).join(' ');
    else if (word === 'choice' && /^F[1-5]$/.test(fields[1] ?? '')) {
      wordsOf(number(0)).choices[Number(fields[1].slice(1)) - 1] = fields.slice(2).join(' ');
    }
  }
  if (format !== '1' || !Number.isInteger(course.first) || !Number.isInteger(course.last))
    throw new Error('not a course description of format 1');
  return course;
}

export function emptyRecord(course) {
  return NOT_ANSWERED.repeat(course.mainQuizzes.length);
}

// The letters of a stored record for the course's main quizzes; a quiz the
// record does not name is not answered yet, one the course no longer has is
// left out.  Anything else (nothing stored, damage, a version this page does
// not know) reads as an empty record.
export function parseRecord(course, text) {
  const letters = new Map();
  const first = typeof text === 'string' ? /^1:([-rwc]+)$/.exec(text) : null;
  if (first && first[1].length === course.recordOne.length) {
    course.recordOne.forEach((page, i) => letters.set(page, first[1][i]));
  } else if (typeof text === 'string' && /^2:(\d{1,9}[-rwc](,\d{1,9}[-rwc])*)?$/.test(text)) {
    for (const item of text.slice(2).split(',').filter(Boolean)) letters.set(Number(item.slice(0, -1)), item.at(-1));
  }
  return course.mainQuizzes.map((page) => letters.get(page) ?? NOT_ANSWERED).join('');
}

export function formatRecord(course, letters) {
  const { mainQuizzes, recordOne } = course;
  if (mainQuizzes.length === recordOne.length && mainQuizzes.every((page, i) => page === recordOne[i]))
    return `1:${letters}`;
  return `2:${mainQuizzes.map((page, i) => `${page}${letters[i]}`).join(',')}`;
}

// {page, chosen, expected} of a quiz line of the trace, or null.
export function parseQuizLine(line) {
  const match = /^quiz (\d+) (\d+) (\d+)$/.exec(line);
  if (!match) return null;
  return { page: Number(match[1]), chosen: Number(match[2]), expected: Number(match[3]) };
}

// The record after one submitted answer.  Only the first answer to a main
// quiz is scored; a later right answer in its topic marks it as put right.
export function takeAnswer(course, letters, { page, chosen, expected }) {
  const quiz = course.quizzes.get(page);
  const topic = quiz ? course.mainQuizzes.indexOf(quiz.main) : -1;
  if (topic < 0) return letters;
  const right = chosen === expected;
  let letter = letters[topic];
  if (letter === NOT_ANSWERED && page === quiz.main) letter = right ? RIGHT_FIRST : WRONG_FIRST;
  else if (letter === WRONG_FIRST && right) letter = RIGHT_LATER;
  return letters.slice(0, topic) + letter + letters.slice(topic + 1);
}

// The score: the share of the main quizzes answered right at the first try,
// 0 to 100, rounded to a whole number.
export function score(letters) {
  const right = [...letters].filter((letter) => letter === RIGHT_FIRST).length;
  const answered = [...letters].filter((letter) => letter !== NOT_ANSWERED).length;
  const of = letters.length;
  return { right, answered, of, raw: of ? Math.round((100 * right) / of) : 0 };
}

// The quizzes' topics as the course description names them, for the start
// page in the student's language; the record sent to an LMS keeps the
// description's own words.  A topic new to the course and missing here is
// shown as the description has it.
export const TOPICS = [
  N_('capacitor impedance'), N_('inductor impedance'), N_('capacitor crossover frequency'),
  N_('inductor crossover frequency'), N_('harmonics'), N_('pink and white noise'), N_('transients'),
];

// What the start page says of each main quiz, in the language shown.
export function quizSummaries(course, letters) {
  const said = {
    [NOT_ANSWERED]: N_('not answered yet'),
    [RIGHT_FIRST]: N_('right at the first try'),
    [WRONG_FIRST]: N_('wrong at the first try'),
    [RIGHT_LATER]: N_('wrong at the first try, right later'),
  };
  return course.mainQuizzes.map((page, i) =>
    ({ page, topic: t(course.quizzes.get(page).topic), said: t(said[letters[i]]) }));
}

// The choices of an answer mask, 1 for F1: [1, 3] for 5.
export function choicesOf(mask) {
  const choices = [];
  for (let choice = 1; choice <= 5; ++choice) if (mask & (1 << (choice - 1))) choices.push(choice);
  return choices;
}

const two = (n) => String(n).padStart(2, '0');

// SCORM 1.2's CMITime, the time of day: HH:MM:SS.
export function scormTime12(date) {
  return `${two(date.getHours())}:${two(date.getMinutes())}:${two(date.getSeconds())}`;
}

// SCORM 2004's time (second), in UTC: YYYY-MM-DDThh:mm:ss.sZ.
export function scormTime2004(date) {
  return `${date.toISOString().slice(0, 21)}Z`;
}

// SCORM 2004's timeinterval (second, 10, 2): an ISO 8601 duration in hours,
// minutes and seconds to the hundredth, "PT1H2M3.45S".
export function scormDuration2004(ms) {
  const hundredths = Math.floor(Math.max(ms, 0) / 10);
  const hours = Math.floor(hundredths / 360000);
  const minutes = Math.floor(hundredths / 6000) % 60;
  const seconds = (hundredths % 6000) / 100;
  return `PT${hours ? `${hours}H` : ''}${minutes ? `${minutes}M` : ''}${seconds}S`;
}

// The data model elements of interaction n for one answer, for either
// standard ('1.2' or '2004'); `timespan` writes a SCORM 1.2 latency.
// The id is the quiz page's, so every answer to the same quiz has the same
// id; answers to a quiz asked again are new interactions.  An answer with
// nothing selected has no response (SCORM 2004 has no empty choice).
// SCORM 1.2 names the choices by their numbers, as its single characters
// allow.  SCORM 2004 names them by their words where the course description
// has them, and also takes a description: the quiz's topic and its question.
// Both are the English words in every language the student reads, so that a
// teacher's report puts the same answer together whatever the language.
export function interactionElements(course, standard, n, answer, timespan) {
  const { page, chosen, expected, at, latencyMs } = answer;
  const base = `cmi.interactions.${n}.`;
  const right = chosen === expected;
  const old = standard === '1.2';
  const separator = old ? ',' : '[,]';
  const words = course.words?.get(page);
  const named = old || !words ? String : (choice) => choiceIdentifier(choice, words.choices[choice - 1]);
  const response = (mask) => choicesOf(mask).map(named).join(separator);
  const elements = [
    [`${base}id`, `quiz-${page}`],
    [`${base}type`, 'choice'],
    old ? [`${base}time`, scormTime12(at)] : [`${base}timestamp`, scormTime2004(at)],
    [`${base}${old ? 'student_response' : 'learner_response'}`, response(chosen)],
    [`${base}correct_responses.0.pattern`, response(expected)],
    [`${base}result`, right ? 'correct' : old ? 'wrong' : 'incorrect'],
    [`${base}latency`, old ? timespan(latencyMs) : scormDuration2004(latencyMs)],
  ];
  const quiz = course.quizzes.get(page);
  if (!old && quiz) {
    const about = `${quiz.topic}${quiz.main === page ? '' : ', remedial quiz'}`;
    elements.splice(2, 0, [`${base}description`, quizDescription(about, words?.question)]);
  }
  return chosen === 0 ? elements.filter(([element]) => !element.endsWith('response')) : elements;
}

// The status a finished module reports: "completed", or "passed"/"failed"
// against a mastery score (0 to 100) when the LMS gives one.
export function finalStatus(letters, masteryScore) {
  if (masteryScore === null || !Number.isFinite(masteryScore)) return 'completed';
  return score(letters).raw >= masteryScore ? 'passed' : 'failed';
}

// Follows a run's trace: when each page was shown, and each submitted answer
// with the time it came and how long its question had been on the screen.
export class AnswerWatcher {
  constructor(now = () => Date.now()) {
    this.now = now;
    this.shown = now();
  }

  // The answer of a quiz line, with `at` and `latencyMs`; null for other lines.
  take(line) {
    if (line.startsWith('page ')) {
      this.shown = this.now();
      return null;
    }
    const answer = parseQuizLine(line);
    if (!answer) return null;
    const at = this.now();
    return { ...answer, at: new Date(at), latencyMs: at - this.shown };
  }
}
