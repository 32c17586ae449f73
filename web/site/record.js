// record.js - the student's quiz record: which of the seven main quizzes were
// answered right at the first try, the score made of them, and each
// submitted answer as an LMS interaction.
//
// acmodule traces every submitted answer as "quiz PAGE CHOSEN EXPECTED" (the
// chosen and the expected answer mask, bit 0 for F1).  The record is the
// same one the desktop course shell keeps: "1:" and one letter per main quiz
// in the order of MAIN_QUIZZES, "-" not answered yet, "r" right at the first
// try, "w" wrong at the first try, "c" wrong at first and answered right
// since, on the quiz itself or on one of its remedial quizzes.

import { choiceIdentifier, quizDescription } from './quiz_text.js';

export const MAIN_QUIZZES = [320, 340, 360, 380, 680, 700, 720];

// What each main quiz asks about, as the start page and the LMS name it.
const TOPICS = {
  320: 'capacitor impedance',
  340: 'inductor impedance',
  360: 'capacitor crossover frequency',
  380: 'inductor crossover frequency',
  680: 'harmonics',
  700: 'pink and white noise',
  720: 'transients',
};

// Each remedial quiz and the main quiz whose topic it goes over again.
const REMEDIAL_QUIZZES = {
  10010: 320, 10030: 320,
  11010: 340, 11030: 340,
  12010: 360,
  13010: 380,
  14010: 680,
  15010: 700,
  16010: 720,
};

const VERSION = '1';
const NOT_ANSWERED = '-';
const RIGHT_FIRST = 'r';
const WRONG_FIRST = 'w';
const RIGHT_LATER = 'c';

export function emptyRecord() {
  return NOT_ANSWERED.repeat(MAIN_QUIZZES.length);
}

// The letters of a stored record; anything else (nothing stored, damage, a
// version this page does not know) reads as an empty record.
export function parseRecord(text) {
  const match = typeof text === 'string' ? /^1:([-rwc]{7})$/.exec(text) : null;
  return match ? match[1] : emptyRecord();
}

export function formatRecord(letters) {
  return `${VERSION}:${letters}`;
}

// {page, chosen, expected} of a quiz line of the trace, or null.
export function parseQuizLine(line) {
  const match = /^quiz (\d+) (\d+) (\d+)$/.exec(line);
  if (!match) return null;
  return { page: Number(match[1]), chosen: Number(match[2]), expected: Number(match[3]) };
}

// The record after one submitted answer.  Only the first answer to a main
// quiz is scored; a later right answer in its topic marks it as put right.
export function takeAnswer(letters, { page, chosen, expected }) {
  const topic = MAIN_QUIZZES.indexOf(REMEDIAL_QUIZZES[page] ?? page);
  if (topic < 0) return letters;
  const right = chosen === expected;
  let letter = letters[topic];
  if (letter === NOT_ANSWERED && page === MAIN_QUIZZES[topic]) letter = right ? RIGHT_FIRST : WRONG_FIRST;
  else if (letter === WRONG_FIRST && right) letter = RIGHT_LATER;
  return letters.slice(0, topic) + letter + letters.slice(topic + 1);
}

// The score: the share of the main quizzes answered right at the first try,
// 0 to 100, rounded to a whole number.
export function score(letters) {
  const right = [...letters].filter((letter) => letter === RIGHT_FIRST).length;
  const answered = [...letters].filter((letter) => letter !== NOT_ANSWERED).length;
  return { right, answered, of: MAIN_QUIZZES.length, raw: Math.round((100 * right) / MAIN_QUIZZES.length) };
}

// What the start page says of each main quiz.
export function quizSummaries(letters) {
  const said = {
    [NOT_ANSWERED]: 'not answered yet',
    [RIGHT_FIRST]: 'right at the first try',
    [WRONG_FIRST]: 'wrong at the first try',
    [RIGHT_LATER]: 'wrong at the first try, right later',
  };
  return MAIN_QUIZZES.map((page, i) => ({ page, topic: TOPICS[page], said: said[letters[i]] }));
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
// allow.  SCORM 2004 names them by their words where the answer brings the
// quiz's words (`question` and `choices`, as quiz_text.js reads them), and
// also takes a description: the quiz's topic and its question.
export function interactionElements(standard, n, answer, timespan) {
  const { page, chosen, expected, at, latencyMs } = answer;
  const base = `cmi.interactions.${n}.`;
  const right = chosen === expected;
  const old = standard === '1.2';
  const separator = old ? ',' : '[,]';
  const named = old || !answer.choices ? String : (choice) => choiceIdentifier(choice, answer.choices[choice - 1]);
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
  if (!old) {
    const main = REMEDIAL_QUIZZES[page] ?? page;
    const about = `${TOPICS[main]}${main === page ? '' : ', remedial quiz'}`;
    elements.splice(2, 0, [`${base}description`, quizDescription(about, answer.question)]);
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
