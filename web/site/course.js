// course.js - the web course shell's memory: where the student's progress
// cell lives between runs of acmodule, and the PROGRESS.CEL file acmodule
// reads it from and writes it to.
//
// When the page was launched by a learning-management system that offers the
// SCORM 1.2 API, the cell is the LMS's cmi.core.lesson_location and the LMS
// also learns the lesson status, the exit and the session time; otherwise the
// cell is kept in the browser's local storage.

export const FIRST_PAGE = 10;
export const COMPLETED = 0;   // the cell after page 760

// The same memory as the desktop course shell: 1024 bytes, the cell at
// segment 32, offset 16.
const CELL_SEGMENT = 32;
const CELL_OFFSET = 16;
const CELL_ADDRESS = CELL_SEGMENT * 16 + CELL_OFFSET;
const MEMORY_SIZE = 1024;
const STORAGE_KEY = 'acmodule.progress-cell';
const API_SEARCH_LIMIT = 500;   // frames up the parent chain, as LMS pages nest them

export function launchArgument(tag) {
  return tag + String(CELL_OFFSET).padStart(5, '0') + String(CELL_SEGMENT);
}

// A new student and one who completed the module both start on page 10.
export function startPage(cell) {
  return cell === null || cell === COMPLETED ? FIRST_PAGE : cell;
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

// The SCORM 1.2 API of the launching LMS: window.API in this window or one
// of its parents, else in the window that opened it and its parents.
export function findScormApi(start) {
  const search = (win) => {
    for (let hops = 0; win && hops < API_SEARCH_LIMIT; ++hops) {
      try {
        if (win.API) return win.API;
      } catch (error) {
        return null;   // a parent of another origin ends the search
      }
      if (!win.parent || win.parent === win) return null;
      win = win.parent;
    }
    return null;
  };
  return search(start) || (start.opener ? search(start.opener) : null);
}

export class LocalProgress {
  constructor(storage) {
    this.storage = storage;
  }

  cell() {
    return parseCell(this.storage.getItem(STORAGE_KEY));
  }

  save(cell) {
    this.storage.setItem(STORAGE_KEY, String(cell));
  }

  finish() {}
}

export class ScormProgress {
  constructor(api, now = () => Date.now()) {
    this.api = api;
    this.now = now;
    this.started = now();
    this.open = api.LMSInitialize('') === 'true';
    this.status = this.open ? api.LMSGetValue('cmi.core.lesson_status') : '';
    if (this.open && !this.completed()) this.set('cmi.core.lesson_status', 'incomplete');
  }

  completed() {
    return this.status === 'completed' || this.status === 'passed';
  }

  set(element, value) {
    this.api.LMSSetValue(element, value);
    if (element === 'cmi.core.lesson_status') this.status = value;
  }

  cell() {
    return this.open ? parseCell(this.api.LMSGetValue('cmi.core.lesson_location')) : null;
  }

  // The resume page, or 0 once completed; a review after completion keeps
  // the status completed.
  save(cell) {
    if (!this.open) return;
    this.set('cmi.core.lesson_location', String(cell));
    if (cell === COMPLETED) this.set('cmi.core.lesson_status', 'completed');
    this.set('cmi.core.exit', cell === COMPLETED ? '' : 'suspend');
    this.set('cmi.core.session_time', scormTimespan(this.now() - this.started));
    this.api.LMSCommit('');
  }

  finish() {
    if (!this.open) return;
    this.set('cmi.core.session_time', scormTimespan(this.now() - this.started));
    this.api.LMSFinish('');
    this.open = false;
  }
}

export function openProgress(win) {
  const api = findScormApi(win);
  if (api) {
    const progress = new ScormProgress(api);
    if (progress.open) return progress;
  }
  return new LocalProgress(win.localStorage);
}
