// course.js - the web course shell's memory: where the student's progress
// cell lives between runs of acmodule, and the PROGRESS.CEL file acmodule
// reads it from and writes it to.
//
// When the page was launched by a learning-management system that offers the
// SCORM 2004 or the SCORM 1.2 API, the cell is the LMS's location and the LMS
// also learns the completion, the exit, the session time, the quiz record
// (suspend data), the score and every answer (interactions); otherwise the
// cell and the quiz record are kept in the browser's local storage, or, where
// the browser refuses that, in the page alone.  Once the page has chosen
// where, it stays there: a refusal is told to the student and the same place
// is tried again at the next save, so the two never hold different pages.

import { LmsSession, SCORM_12, SCORM_2004, describeProblem, findApi } from './lms.js';
import {
  emptyRecord, finalStatus, formatRecord, interactionElements, parseRecord, score, scormDuration2004, takeAnswer,
} from './record.js';
import { t } from './words.js';

export const COMPLETED = 0;   // the cell once the module is completed

// The same memory as the desktop course shell: 1024 bytes, the cell at
// segment 32, offset 16.
const CELL_SEGMENT = 32;
const CELL_OFFSET = 16;
const CELL_ADDRESS = CELL_SEGMENT * 16 + CELL_OFFSET;
const MEMORY_SIZE = 1024;
const STORAGE_KEY = 'acmodule.progress-cell';
const RECORD_KEY = 'acmodule.quiz-record';
// Interactions sent in one attempt at most: SCORM 2004's smallest maximum
// that every LMS must keep (SCORM 1.2 names none).
const MAX_INTERACTIONS = 250;

export function launchArgument(tag) {
  return tag + String(CELL_OFFSET).padStart(5, '0') + String(CELL_SEGMENT);
}

// A new student and one who completed the module both start on the
// course's first page.
export function startPage(course, cell) {
  return cell === null || cell === COMPLETED ? course.first : cell;
}

export function cellMemory(page) {
  const memory = new Uint8Array(MEMORY_SIZE);
  new DataView(memory.buffer).setInt16(CELL_ADDRESS, page, true);
  return memory;
}

export function cellValue(memory) {
  return new DataView(memory.buffer, memory.byteOffset, memory.byteLength).getInt16(CELL_ADDRESS, true);
}

// A stored cell: a whole number in the 16-bit range, or null.
function parseCell(text) {
  if (typeof text !== 'string' || !/^-?\d+$/.test(text)) return null;
  const value = Number(text);
  return value >= -32768 && value <= 32767 ? value : null;
}

// SCORM 1.2's CMITimespan, HHHH:MM:SS.SS.
export function scormTimespan(ms) {
  const hundredths = Math.floor(Math.max(ms, 0) / 10);
  const seconds = Math.floor(hundredths / 100) % 60;
  const minutes = Math.floor(hundredths / 6000) % 60;
  const hours = Math.min(Math.floor(hundredths / 360000), 9999);
  const two = (n) => String(n).padStart(2, '0');
  return `${String(hours).padStart(4, '0')}:${two(minutes)}:${two(seconds)}.${two(hundredths % 100)}`;
}

const reason = (error) => (error && error.message ? `${error.name || 'Error'}: ${error.message}` : String(error));

// The browser's local storage, or the page alone when the browser has none
// or refuses it (a getter that throws, as in a sandboxed frame, or null).
// `course` is the course description (record.js's parseCourse).
export class BrowserProgress {
  constructor(course, storage, unavailable = () => '') {
    this.course = course;
    this.storage = storage;
    this.where = storage ? 'browser' : 'page';
    this.language = '';   // a browser has no learner preference of the LMS's
    this.known = true;
    this.mastery = null;   // passed or failed is for an LMS to ask
    this.latest = null;
    // What the student should know, in the language shown when it is read.
    this.said = () => (storage ? '' : t('This browser does not let the course keep your progress ({why}), ' +
      'so it is kept only while this page stays open.', { why: unavailable() }));
    this.letters = emptyRecord(course);
    if (storage) {
      try {
        this.latest = parseCell(storage.getItem(STORAGE_KEY));
        this.letters = parseRecord(course, storage.getItem(RECORD_KEY));
      } catch (error) {
        this.said = () => t('This browser refused to read your progress ({why}), so the module starts at the ' +
          'beginning and your place is kept only while this page stays open.', { why: reason(error) });
      }
    }
  }

  cell() {
    return this.latest;
  }

  save(cell) {
    this.latest = cell;
    if (!this.storage) return false;
    try {
      this.storage.setItem(STORAGE_KEY, String(cell));
    } catch (error) {
      this.said = () => t('This browser refused to keep your place ({why}), so it is kept only while this page ' +
        'stays open. It is tried again the next time you leave the module.', { why: reason(error) });
      return false;
    }
    this.said = () => '';
    return true;
  }

  // The quiz record, as record.js reads it.
  record() {
    return this.letters;
  }

  // One submitted answer.
  answered(answer) {
    this.letters = takeAnswer(this.course, this.letters, answer);
    if (!this.storage) return;
    try {
      this.storage.setItem(RECORD_KEY, formatRecord(this.course, this.letters));
    } catch (error) {
      this.said = () => t('This browser refused to keep your quiz results ({why}), so they are kept only while ' +
        'this page stays open. They are tried again with your next answer.', { why: reason(error) });
    }
  }

  finish() {}

  get problem() {
    return this.said();
  }

  // Where the progress is kept, in the student's words.
  kept() {
    return this.where === 'browser' ? t('Your progress is kept in this browser.')
      : t('Your progress is kept only while this page stays open.');
  }
}

// What each standard calls the elements the course uses.  SCORM 1.2 says
// passed or failed in the lesson status, SCORM 2004 in a status of its own;
// the mastery score is 0 to 100 in SCORM 1.2 and -1 to 1 in SCORM 2004.
// A SCORM 2004 LMS judges passed or failed from the scaled score wherever
// it has one and a passing score, so the scaled score is sent only once the
// module is completed; until then the success status is unknown.
const DATA_MODELS = {
  [SCORM_12.name]: {
    standard: '1.2',
    location: 'cmi.core.lesson_location',
    status: 'cmi.core.lesson_status',
    done: ['completed', 'passed', 'failed'],
    success: null,
    exit: 'cmi.core.exit',
    exitAtTheEnd: '',
    sessionTime: 'cmi.core.session_time',
    duration: scormTimespan,
    score: 'cmi.core.score',
    scaled: false,
    mastery: 'cmi.student_data.mastery_score',
    masteryScale: 1,
    language: 'cmi.student_preference.language',
  },
  [SCORM_2004.name]: {
    standard: '2004',
    location: 'cmi.location',
    status: 'cmi.completion_status',
    done: ['completed'],
    success: 'cmi.success_status',
    exit: 'cmi.exit',
    exitAtTheEnd: 'normal',
    sessionTime: 'cmi.session_time',
    duration: scormDuration2004,
    score: 'cmi.score',
    scaled: true,
    mastery: 'cmi.scaled_passing_score',
    masteryScale: 100,
    language: 'cmi.learner_preference.language',
  },
};

// The mastery score as 0 to 100, or null when the LMS has none.  Rounded,
// so that a passing score of 0.14 is 14 and not 14.000000000000002, which
// a score of 14 would miss.
function masteryOf(text, scale) {
  if (typeof text !== 'string' || text.trim() === '') return null;
  const value = Number(text) * scale;
  return Number.isFinite(value) ? Math.round(value * 1e6) / 1e6 : null;
}

// The LMS's data model, through an LmsSession.
export class LmsProgress {
  constructor(course, session, now = () => Date.now()) {
    this.course = course;
    this.session = session;
    this.model = DATA_MODELS[session.dialect.name];
    const model = this.model;
    this.where = 'lms';
    this.now = now;
    this.started = now();
    this.said = () => '';
    const opened = session.initialize();
    const refusal = session.problem;
    // Read even when the start was refused: a course frame reloaded after
    // the session's end finds the session closed but its data still readable.
    const location = session.get(model.location);
    this.known = location !== null;
    const unread = session.problem;
    this.latest = this.known ? parseCell(location) : null;
    const status = session.get(model.status);
    this.status = status ?? '';
    // A record the LMS would not give is not overwritten with an empty one.
    const stored = session.get('cmi.suspend_data');
    this.recordKnown = stored !== null;
    this.letters = parseRecord(course, stored);
    const count = Number(session.get('cmi.interactions._count'));
    this.nextInteraction = Number.isInteger(count) && count > 0 ? count : 0;
    this.interactionsRefused = false;
    this.mastery = masteryOf(session.get(model.mastery), model.masteryScale);
    // The learner's language as the LMS keeps it ("de", "es-MX"); '' for none.
    this.language = session.get(model.language) ?? '';
    const known = this.known;
    if (!opened) {
      this.said = () => `${t('The LMS did not open this session: {why}.', { why: describeProblem(refusal) })} ` +
        `${known ? t('Your place was read from the LMS.') : t('Your place in the module could not be read from it.')} ` +
        t('Your progress is sent to the LMS again each time you leave the module; if the LMS keeps refusing it, ' +
          'close the course and open it again from the LMS.');
    } else if (!known) {
      this.said = () => `${t('The LMS did not give your place in the module: {why}.', { why: describeProblem(unread) })} ` +
        t('Your progress is still sent to the LMS each time you leave the module.');
    }
    if (opened && status !== null && !this.completed() && !this.markStarted()) {
      const refused = session.problem;
      this.said = () => `${t('The LMS did not record that you started the module: {why}.',
        { why: describeProblem(refused) })} ${t('Your progress is still sent to the LMS each time you leave the module.')}`;
    }
  }

  // Incomplete, and in SCORM 2004 neither passed nor failed yet.
  markStarted() {
    const model = this.model;
    return this.set(model.status, 'incomplete') && (!model.success || this.set(model.success, 'unknown'));
  }

  // The score of the record; the scaled one only once the module is completed.
  scoreSteps(completed) {
    const model = this.model;
    const { answered, raw } = score(this.letters);
    if (answered === 0 && !completed) return [];
    const steps = [];
    if (model.scaled && completed) steps.push(() => this.set(`${model.score}.scaled`, String(raw / 100)));
    steps.push(() => this.set(`${model.score}.raw`, String(raw)));
    steps.push(() => this.set(`${model.score}.min`, '0'));
    steps.push(() => this.set(`${model.score}.max`, '100'));
    return steps;
  }

  completed() {
    return this.model.done.includes(this.status);
  }

  set(element, value) {
    const done = this.session.set(element, value);
    if (done && element === this.model.status) this.status = value;
    return done;
  }

  record() {
    return this.letters;
  }

  // One submitted answer: an interaction (while the LMS takes them), the
  // record in the suspend data and the score, committed at once.
  answered(answer) {
    const model = this.model;
    this.letters = takeAnswer(this.course, this.letters, answer);
    if (!this.session.initialized) this.session.initialize();
    if (!this.interactionsRefused && this.nextInteraction < MAX_INTERACTIONS) {
      const elements = interactionElements(this.course, model.standard, this.nextInteraction, answer, scormTimespan);
      // An LMS that keeps no more refuses the first element of the next one.
      this.interactionsRefused = !elements.every(([element, value]) => this.session.set(element, value));
      if (!this.interactionsRefused) this.nextInteraction += 1;
    }
    if (!this.recordKnown) return;
    const steps = [
      () => this.set('cmi.suspend_data', formatRecord(this.course, this.letters)), ...this.scoreSteps(this.completed()),
    ];
    steps.push(() => this.session.commit());
    let problem = null;
    for (const step of steps) if (!step() && !problem) problem = this.session.problem;
    if (problem) {
      this.said = () => t('The LMS did not keep your quiz results: {why}. They are sent again with your next answer.',
        { why: describeProblem(problem) });
    }
  }

  cell() {
    return this.latest;
  }

  // The resume page, or 0 once completed; a review after completion keeps
  // the status completed.  Every element is tried even after a refusal, and
  // a session the LMS would not open is asked to open again first.
  save(cell) {
    this.latest = cell;
    this.known = true;
    if (!this.session.initialized) this.session.initialize();
    const model = this.model;
    const steps = [() => this.set(model.location, String(cell))];
    if (cell === COMPLETED) {
      // Passed or failed only against a mastery score the LMS gives.
      const ending = finalStatus(this.letters, this.mastery);
      if (model.success) {
        steps.push(() => this.set(model.status, 'completed'));
        if (this.recordKnown) steps.push(...this.scoreSteps(true));
        if (ending !== 'completed') steps.push(() => this.set(model.success, ending));
      } else {
        steps.push(() => this.set(model.status, ending));
      }
    }
    steps.push(() => this.set(model.exit, cell === COMPLETED ? model.exitAtTheEnd : 'suspend'));
    steps.push(() => this.set(model.sessionTime, model.duration(this.now() - this.started)));
    steps.push(() => this.session.commit());
    let problem = null;
    for (const step of steps) if (!step() && !problem) problem = this.session.problem;
    if (!problem) {
      this.said = () => '';
      return true;
    }
    const later = () => t('It is sent again the next time you leave the module; if this goes on, note the page, ' +
      'close the course and open it again from the LMS.');
    this.said = () => `${cell === COMPLETED
      ? t('The LMS did not keep that you completed the module: {why}.', { why: describeProblem(problem) })
      : t('The LMS did not keep your place, page {page}: {why}.', { page: cell, why: describeProblem(problem) })
    } ${later()}`;
    return false;
  }

  finish() {
    if (!this.session.initialized) return;
    this.set(this.model.sessionTime, this.model.duration(this.now() - this.started));
    this.session.finish();
  }

  kept() {
    return t('Your progress is kept by the LMS.');
  }

  get problem() {
    return this.said();
  }
}

// Where this page keeps the progress: the LMS that launched it (its SCORM
// 2004 API first, then its SCORM 1.2 one), else the browser's local storage,
// else the page itself.  Never throws.
export function openProgress(win, course) {
  for (const dialect of [SCORM_2004, SCORM_12]) {
    const api = findApi(win, dialect);
    if (api) return new LmsProgress(course, new LmsSession(api, dialect));
  }
  let storage = null;
  let unavailable = () => '';
  try {
    storage = win.localStorage;
    if (!storage) unavailable = () => t('it has no local storage');
  } catch (error) {
    unavailable = () => t('its local storage is blocked: {why}', { why: reason(error) });
  }
  return new BrowserProgress(course, storage || null, unavailable);
}
