// lms.js - the course's side of a learning-management system's run-time
// API: finding the API object among the windows that launched the page, and
// one session of calls to it, where every refusal is kept with the LMS's own
// error code and words instead of being lost.
//
// A dialect names the API object and its calls.  Every call of a session
// returns whether the LMS did it; after a refusal (a "false", a thrown
// exception, an error code after a read) `problem` holds what happened:
//   { call, element, code, text, diagnostic }
// and describeProblem() words it for the student.

export const SCORM_12 = {
  name: 'SCORM 1.2',
  api: 'API',
  initialize: 'LMSInitialize',
  finish: 'LMSFinish',
  get: 'LMSGetValue',
  set: 'LMSSetValue',
  commit: 'LMSCommit',
  lastError: 'LMSGetLastError',
  errorString: 'LMSGetErrorString',
  diagnostic: 'LMSGetDiagnostic',
  // Error codes of a read that mean "no value yet" rather than a refusal.
  notSet: [],
};

export const SCORM_2004 = {
  name: 'SCORM 2004',
  api: 'API_1484_11',
  initialize: 'Initialize',
  finish: 'Terminate',
  get: 'GetValue',
  set: 'SetValue',
  commit: 'Commit',
  lastError: 'GetLastError',
  errorString: 'GetErrorString',
  diagnostic: 'GetDiagnostic',
  notSet: ['403'],   // "Data Model Element Value Not Initialized"
};

import { t } from './words.js';

const SEARCH_LIMIT = 500;   // frames up the parent chain, as LMS pages nest them

// The dialect's API object in this window or one of its parents, else in the
// window that opened it and its parents; null when there is none.
export function findApi(start, dialect = SCORM_12) {
  const search = (win) => {
    for (let hops = 0; win && hops < SEARCH_LIMIT; ++hops) {
      try {
        if (win[dialect.api]) return win[dialect.api];
      } catch (error) {
        return null;   // a parent of another origin ends the search
      }
      if (!win.parent || win.parent === win) return null;
      win = win.parent;
    }
    return null;
  };
  let opener = null;
  try {
    opener = start.opener;
  } catch (error) {
    opener = null;
  }
  return search(start) || (opener ? search(opener) : null);
}

const message = (error) => (error && error.message ? error.message : String(error));

export class LmsSession {
  constructor(api, dialect = SCORM_12) {
    this.api = api;
    this.dialect = dialect;
    this.initialized = false;
    this.problem = null;
  }

  // A call of the API that may throw; its result, or the exception caught.
  invoke(call, args) {
    try {
      return { value: this.api[this.dialect[call]](...args) };
    } catch (error) {
      return { thrown: error };
    }
  }

  // The LMS's words for its last error, each part '' when it has none to give.
  lastError() {
    const ask = (call, args) => {
      const answer = this.invoke(call, args);
      return answer.thrown === undefined && answer.value != null ? String(answer.value) : '';
    };
    const code = ask('lastError', []);
    return {
      code,
      text: code ? ask('errorString', [code]) : '',
      diagnostic: code ? ask('diagnostic', [code]) : '',
    };
  }

  refused(call, element, answer) {
    const name = this.dialect[call];
    if (answer.thrown !== undefined)
      this.problem = { call: name, element, code: '', text: message(answer.thrown), diagnostic: '' };
    else
      this.problem = { call: name, element, ...this.lastError() };
    return false;
  }

  // One of the calls that answer "true" or "false".
  order(call, args, element = '') {
    const answer = this.invoke(call, args);
    if (answer.thrown === undefined && String(answer.value) === 'true') return true;
    return this.refused(call, element, answer);
  }

  initialize() {
    this.initialized = this.order('initialize', ['']);
    return this.initialized;
  }

  // The element's value, or null when the LMS refused to give it.
  get(element) {
    const answer = this.invoke('get', [element]);
    if (answer.thrown !== undefined) {
      this.refused('get', element, answer);
      return null;
    }
    const error = this.lastError();
    if (error.code !== '' && error.code !== '0' && !this.dialect.notSet.includes(error.code)) {
      this.problem = { call: this.dialect.get, element, ...error };
      return null;
    }
    return answer.value == null ? '' : String(answer.value);
  }

  set(element, value) {
    return this.order('set', [element, value], element);
  }

  commit() {
    return this.order('commit', ['']);
  }

  finish() {
    const done = this.order('finish', ['']);
    if (done) this.initialized = false;
    return done;
  }
}

// "LMSSetValue(cmi.core.lesson_location) was refused: error 101, General
// exception (LMS is already finished!)"
export function describeProblem(problem) {
  const call = problem.element ? `${problem.call}(${problem.element})` : problem.call;
  // The words go inside a sentence of ours, which brings its own full stop.
  const text = problem.text.replace(/\.+$/, '');
  const diagnostic = problem.diagnostic.replace(/\.+$/, '');
  // TRANSLATORS: {call} is the LMS's function, as "LMSCommit"; {reason} the LMS's own words
  if (!problem.code) return t('{call} failed: {reason}', { call, reason: text || t('no reason given') });
  let words = t('{call} was refused: error {code}', { call, code: problem.code });
  if (text) words += `, ${text}`;
  if (diagnostic && diagnostic !== text) words += ` (${diagnostic})`;
  return words;
}
