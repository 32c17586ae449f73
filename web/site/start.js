// start.js - the start page: choose the display and the program, start it on
// the screen with its key bar, keep the student's quiz record as the module
// runs and the progress cell after it (course.js), and show both.
//
// index.html?program=acmodule|tonweave&adapter=ega&start starts a program at
// once, as a link from elsewhere would; &waves=440:5:0,1320:2:90 gives
// tonweave a table to start with (table_link.js); &lang=de the language the
// programs and the page speak, where the LMS gives no preference
// (language.js; the page's words: words.js).
import { LANGUAGES, LAUNCH_TAG, TRANSCRIPTS } from './build_info.js';
import { COMPLETED, cellMemory, cellValue, launchArgument, openProgress, startPage } from './course.js';
import { COURSE_DESCRIPTION } from './course_description.js';
import { showDescription } from './description.js';
import { KEY_BARS, keyByName, pcKeyOf } from './keys.js';
import { chooseLanguage, languageFiles, languageName, transcriptOf } from './language.js';
import { startProgram } from './program.js';
import { AnswerWatcher, finalStatus, parseCourse, quizSummaries, score } from './record.js';
import { WAVES, checkWaves, describeWaves, makeTableTools } from './table_link.js';
import { showPageWords, t, useWords } from './words.js';

const CELL_FILE = 'PROGRESS.CEL';
const ADAPTER_KEY = 'acmodule.adapter';
const LANGUAGE_KEY = 'acmodule.language';   // the language the student picked here
const LARGE_TEXT_KEY = 'acmodule.large-text';
const PROGRAMS = ['acmodule', 'tonweave'];

const element = (id) => document.getElementById(id);
const course = parseCourse(COURSE_DESCRIPTION);
const progress = openProgress(window, course);
let running = null;
let linkedWaves = null;                 // the address's table, once tonweave took it
let wavesChecked = Promise.resolve(true);
const tableTools = makeTableTools(() => running);
let starting = false;      // a program is being loaded
let retryProgram = null;   // the program whose load failed
let leaving = false;
let endedProgram = null;   // the program the last-run line says has ended
let wavesSaid = null;      // the address's table and what is wrong with it ('' for nothing), once checked
let wordsShown = Promise.resolve();   // the language's words, once they are on the page
let languageAsked = 0;                // counts the languages asked for, so that the last one wins

// What the page's tests and measurements read.
const status = {
  waits: 0,                // waits for a key so far
  firstWaitMs: null,       // when the first page was shown, from the start of the page's load
  lastEnd: null,           // {program, status, output, cell} of the last run
  frame: () => (running ? running.frame() : null),
  running: () => running !== null,
};
window.webCourse = status;

// Local storage can be refused (a sandboxed frame); the page works without it.
function remembered(key) {
  try {
    return window.localStorage.getItem(key);
  } catch (error) {
    return null;
  }
}

function remember(key, value) {
  try {
    window.localStorage.setItem(key, value);
  } catch (error) {
    // nothing to keep it in
  }
}

function chosenAdapter() {
  return document.querySelector('input[name="adapter"]:checked').value;
}

function chooseAdapter(adapter) {
  const input = document.querySelector(`input[name="adapter"][value="${CSS.escape(adapter || '')}"]`);
  if (input) input.checked = true;
}

function describeCourse() {
  const cell = progress.cell();
  const button = element('start-course');
  if (!progress.known) {
    element('course-status').textContent = t('The course could not read where you left the module.');
    button.textContent = t('Start the module');
  } else if (cell === COMPLETED) {
    element('course-status').textContent = completedWords();
    button.textContent = t('Review from page {page}', { page: course.first });
  } else if (cell === null) {
    element('course-status').textContent = t('You have not started the module yet.');
    button.textContent = t('Start the module');
  } else {
    element('course-status').textContent = t('You left the module at page {page}.', { page: cell });
    button.textContent = t('Resume at page {page}', { page: cell });
  }
  describeRecord();
  element('progress-kept').textContent = progress.kept();
  element('progress-problem').textContent = progress.problem;
  element('progress-problem').hidden = progress.problem === '';
}

// A completed module, and passed or failed where the LMS gives a mastery score.
function completedWords() {
  const ending = finalStatus(progress.record(), progress.mastery);
  const values = { score: score(progress.record()).raw, needed: progress.mastery };
  if (ending === 'passed') {
    return t('You have completed the module: passed, with a score of {score} out of 100 ({needed} is needed to pass).',
      values);
  }
  if (ending === 'failed') {
    return t('You have completed the module: failed, with a score of {score} out of 100 ({needed} is needed to pass).',
      values);
  }
  return t('You have completed the module.');
}

// The quiz record, once a quiz has been answered.
function describeRecord() {
  const letters = progress.record();
  const { right, answered, of, raw } = score(letters);
  element('quiz-record').hidden = answered === 0;
  element('quiz-score').textContent = t('Quizzes answered: {answered} of {of}. Right at the first try: {right}, ' +
    'a score of {score} out of 100.', { answered, of, right, score: raw });
  element('quiz-list').replaceChildren(...quizSummaries(course, letters).map(({ page, topic, said }) => {
    const item = document.createElement('li');
    // TRANSLATORS: one quiz of the start page's record: its page, its topic and how it was answered
    item.textContent = t('Quiz {page}, {topic}: {answer}', { page, topic, answer: said });
    return item;
  }));
}

// The screen in words in large print under the picture (on a phone held
// upright), as the student last chose it: the program's description, shown
// as the live region shows it to a screen reader.
let largeText = remembered(LARGE_TEXT_KEY) === 'on';
let shownText = [];

function showPageText() {
  element('large-text').setAttribute('aria-pressed', String(largeText));
  element('screen').classList.toggle('large-text', largeText);
  element('page-text').hidden = !largeText;
  showDescription(element('page-text'), largeText ? shownText : []);
  fitScreen();
}

function takePageText(lines) {
  shownText = lines;
  if (largeText) showDescription(element('page-text'), lines);
}

// The screen (its heading, picture and keys) fills the whole display when
// asked; where the browser or the frame around the page does not allow it,
// the control is not offered.
function fullScreenChanged() {
  const shown = document.fullscreenElement === element('screen');
  element('full-screen').setAttribute('aria-pressed', String(shown));
  fitScreen();
}

function toggleFullScreen() {
  if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
  else element('screen').requestFullscreen().catch(() => {});
}

function showChooser(output) {
  if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
  element('screen').hidden = true;
  element('chooser').hidden = false;
  element('screen-text').replaceChildren();
  takePageText([]);
  element('last-output').hidden = output === '';
  element('last-output').textContent = output;
  document.title = t('AC circuits');
  tableTools.show(false);
  describeCourse();
}

// Where Tab first stops on the start page: the chosen display.
function firstControl() {
  return document.querySelector('input[name="adapter"]:checked');
}

// After a run the focus goes where the student goes on: the module's resume
// button, or the line that says tonweave has ended.
function focusAfter(program) {
  const ended = element('last-run');
  endedProgram = program === 'acmodule' ? null : program;
  ended.textContent = endedProgram ? t('{program} has ended.', { program }) : '';
  ended.hidden = endedProgram === null;
  (program === 'acmodule' ? element('start-course') : ended).focus();
}

// acmodule writes the cell only when it ends normally or by its quit path;
// other ends leave the stored cell as it was.
function finished(program, result) {
  running = null;
  let cell = null;
  if (program === 'acmodule' && result.status === 0 && result.files[CELL_FILE]) {
    cell = cellValue(result.files[CELL_FILE]);
    progress.save(cell);
  }
  status.lastEnd = { program, status: result.status, output: result.output, cell };
  if (leaving) {
    progress.finish();
    return;
  }
  showChooser(result.output);
  focusAfter(program);
}

// While a program loads its screen says so; when it cannot be loaded the
// screen says why and offers to try again.
function showLoading(program) {
  element('screen-title').textContent = program;
  document.title = program;
  makeKeyBar(program);
  element('load-state').hidden = false;
  element('load-failed').hidden = true;
  element('load-message').textContent = t('Loading {program}…', { program });
  element('picture').hidden = true;
  element('key-bar').hidden = true;
  element('screen-notice').hidden = true;
}

function showLoaded() {
  element('load-state').hidden = true;
  element('picture').hidden = false;
  element('key-bar').hidden = false;
  fitScreen();
}

// The picture is the largest 4:3 area the screen has room for.  Smaller than
// the mode's own pixels on the device, it is scaled smoothly, since dropping
// whole rows would garble the text; at that size or larger every pixel
// stays a sharp block.
function fitScreen() {
  const area = element('picture');
  const canvas = element('monitor');
  if (area.hidden) return;
  const room = area.getBoundingClientRect();
  // A multiple of four wide, so that it is a whole number of pixels high.
  const width = Math.max(Math.floor(Math.min(room.width, (room.height * 4) / 3) / 4) * 4, 4);
  const height = (width * 3) / 4;
  canvas.style.width = `${width}px`;
  canvas.style.height = `${height}px`;
  const ratio = window.devicePixelRatio || 1;
  canvas.classList.toggle('crisp', width * ratio >= canvas.width && height * ratio >= canvas.height);
  // Centred, it may start between two device pixels, which would blur a
  // crisp picture and shift a smooth one: it is moved onto the nearest.
  canvas.style.transform = '';
  const box = canvas.getBoundingClientRect();
  const snap = (at) => (Math.round(at * ratio) - at * ratio) / ratio;
  canvas.style.transform = `translate(${snap(box.left)}px, ${snap(box.top)}px)`;
}

function showLoadFailure(program, error) {
  element('load-message').textContent = '';
  element('load-failed').hidden = false;
  element('load-error').textContent = t('{program} could not be loaded. The network connection may have dropped, ' +
    'or the server refused one of its files. Check the connection, then press Retry.', { program });
  element('load-detail').textContent = t('What the browser said: {error}',
    { error: error && error.message ? error.message : error });
  retryProgram = program;
  element('load-retry').focus();
}

async function run(program) {
  if (running || starting) return;
  await wordsShown;
  if (program === 'tonweave') await wavesChecked;
  if (running || starting) return;
  const adapter = chosenAdapter();
  remember(ADAPTER_KEY, adapter);
  element('chooser').hidden = true;
  element('screen').hidden = false;
  showLoading(program);
  status.waits = 0;
  const language = element('language').value;
  let spoken;
  try {
    spoken = await languageFiles(language);
  } catch (error) {
    showLoadFailure(program, error);
    return;
  }
  const args = [`--adapter=${adapter}`, ...spoken.args];
  const files = { ...spoken.files };
  if (program === 'acmodule') {
    files[CELL_FILE] = cellMemory(startPage(course, progress.cell()));
    args.push(launchArgument(LAUNCH_TAG));
  }
  if (program === 'tonweave' && linkedWaves !== null) args.push(`--${WAVES}=${linkedWaves}`);
  const watcher = new AnswerWatcher();
  let ended = false;
  let handle;
  starting = true;
  try {
    handle = await startProgram({
      name: program,
      args,
      canvas: element('monitor'),
      live: element('screen-text'),
      files,
      readBack: program === 'acmodule' ? [CELL_FILE] : [],
      onDescription: (lines) => takePageText(lines),
      onFrameSize: fitScreen,
      onNotice: (text) => {
        element('screen-notice').textContent = text;
        element('screen-notice').hidden = text === '';
      },
      onWait: (page, textMode) => {
        tableTools.plotShown(program === 'tonweave' && !textMode);
        status.waits += 1;
        if (status.firstWaitMs === null) status.firstWaitMs = performance.now();
        keepOffline();
        // TRANSLATORS: the browser tab's title while the module shows a page
        document.title = page === null ? program : t('{program} - page {page}', { program, page });
      },
      onTrace: (line) => {
        if (program !== 'acmodule') return;
        const answer = watcher.take(line);
        if (answer) progress.answered(answer);
      },
      onEnd: (result) => {
        ended = true;
        finished(program, result);
      },
    });
  } catch (error) {
    showLoadFailure(program, error);
    return;
  } finally {
    starting = false;
  }
  if (ended) return;
  showLoaded();
  tableTools.show(program === 'tonweave');
  running = handle;
  element('monitor').focus();
}

function makeKeyBar(program) {
  const bar = element('key-bar');
  bar.replaceChildren();
  bar.className = program;
  for (const { label, name, typed, row } of KEY_BARS[program]) {
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = t(label);
    button.style.setProperty('--row', row);
    if (t(name) !== t(label)) button.setAttribute('aria-label', t(name));
    if (typed === 'Enter') button.classList.add('enter');
    const key = keyByName(typed);
    button.addEventListener('click', () => {
      if (running) running.pushKey(key);
    });
    bar.appendChild(button);
  }
}

// Keys go to the program while its screen has the focus; on a page control
// (a key under the screen, Copy link, ...) they are the browser's, so that
// Enter and Space press it and Tab moves on.  Capture phase, so that the
// browser's own uses of F1, F3, F5, F10 and the rest never see a key the
// program takes.
window.addEventListener('keydown', (event) => {
  if (!running || document.activeElement !== element('monitor')) return;
  const key = pcKeyOf(event);
  if (!key) return;
  event.preventDefault();
  event.stopPropagation();
  running.pushKey(key);
}, { capture: true });

// A mouse or a finger on a key or a tool around the screen leaves the focus
// where it was, so that the keyboard still types into the screen; from the
// keyboard they are pressed as any button (Enter or Space) and keep it.
element('screen').addEventListener('mousedown', (event) => {
  if (event.target.closest('#key-bar button, #table-tools button, #view-tools button')) event.preventDefault();
});

// Leaving the page ends a running program as its quit key would, so that the
// module's resume page is kept; the LMS session finishes after that.
window.addEventListener('pagehide', () => {
  leaving = true;
  if (running) running.leave();
  else progress.finish();
});

// A page the browser kept and shows again (going back to it) starts afresh
// on the start page; its LMS session is opened again at the next save.
window.addEventListener('pageshow', (event) => {
  if (!event.persisted) return;
  leaving = false;
  if (!running && !starting) showChooser('');
});

// The service worker keeps the site for use without a network; where the
// browser or the server does not allow one the site simply needs the network.
// It is asked at every visit whether a new build has come, which it then
// fetches beside the old.  It is started only once the student has something
// to look at (a program's first page, or the start page once it has loaded),
// so that on a slow link the page's own files come first; a first copy then
// takes them from the browser's cache instead of fetching them again.
let offlineAsked = false;
function keepOffline() {
  if (offlineAsked || !('serviceWorker' in navigator)) return;
  offlineAsked = true;
  // Offline, the check fails; the kept copy goes on serving.
  navigator.serviceWorker.register('service_worker.js')
    .then((registration) => (registration.active ? registration.update() : null)).catch(() => {});
  keepLanguageOffline(element('language').value);
}

// The kept copy holds English and the languages the student has shown, not
// every language's catalogue and transcript.
function keepLanguageOffline(language) {
  if (!offlineAsked || language === 'en') return;
  navigator.serviceWorker.ready
    .then((registration) => registration.active && registration.active.postMessage({ keep: language }))
    .catch(() => {});
}
element('page-stalled').remove();
if (window.ResizeObserver) new ResizeObserver(fitScreen).observe(element('picture'));
window.addEventListener('resize', fitScreen);   // a new device pixel ratio, as on zooming
chooseAdapter(remembered(ADAPTER_KEY));
showLanguages(new URLSearchParams(window.location.search).get('lang'));
element('start-course').addEventListener('click', () => run('acmodule'));
element('start-tonweave').addEventListener('click', () => run('tonweave'));
element('load-retry').addEventListener('click', () => run(retryProgram));
element('load-back').addEventListener('click', () => {
  showChooser('');
  firstControl().focus();
});
element('large-text').addEventListener('click', () => {
  largeText = !largeText;
  remember(LARGE_TEXT_KEY, largeText ? 'on' : 'off');
  showPageText();
});
element('full-screen').hidden = !document.fullscreenEnabled;
element('full-screen').addEventListener('click', toggleFullScreen);
document.addEventListener('fullscreenchange', fullScreenChanged);
showPageText();
showChooser('');

// The page in `language`: its words, its lang and its link to the course as
// text.  Of two picks in quick succession the later one wins.
async function showLanguage(language) {
  const asked = ++languageAsked;
  const failed = await useWords(language);
  if (asked !== languageAsked) return;
  document.documentElement.lang = (failed ? 'en' : language).replace('_', '-');
  showPageWords(document);
  element('transcript').href = transcriptOf(language, TRANSCRIPTS);
  if (element('screen').hidden) {
    document.title = t('AC circuits');
    describeCourse();
  }
  if (endedProgram) element('last-run').textContent = t('{program} has ended.', { program: endedProgram });
  describeLinkedWaves();
}

// The chooser of the programs' language: English and every catalogue the
// build has, set to what the student picked here before, else the LMS's
// preference, the address's or the browser's languages.
function showLanguages(asked) {
  const chooser = element('language');
  for (const code of ['en', ...LANGUAGES]) {
    const option = document.createElement('option');
    option.value = code;
    option.textContent = languageName(code);
    option.lang = code.replace('_', '-');
    chooser.append(option);
  }
  chooser.value = chooseLanguage({
    picked: remembered(LANGUAGE_KEY), lms: progress.language, query: asked,
    browser: navigator.languages || [], available: LANGUAGES,
  });
  chooser.addEventListener('change', () => {
    remember(LANGUAGE_KEY, chooser.value);
    wordsShown = showLanguage(chooser.value);
    keepLanguageOffline(chooser.value);
  });
  wordsShown = showLanguage(chooser.value);
}

// A table in the address, checked by tonweave's own rules: described on the
// start page, or reported there, in which case a link that starts tonweave
// at once does not.  When tonweave cannot be loaded to check it, it checks
// the table itself once it starts.
async function takeWaves(waves) {
  let problem = '';
  try {
    problem = await checkWaves(waves, element('language').value);
  } catch (error) {
    problem = '';
  }
  wavesSaid = { problem, waves };
  describeLinkedWaves();
  if (problem !== '') return false;
  linkedWaves = waves;
  return true;
}

function describeLinkedWaves() {
  if (!wavesSaid) return;
  const { problem, waves } = wavesSaid;
  element('waves-given').hidden = problem !== '';
  element('waves-problem').hidden = problem === '';
  element('waves-problem').textContent = problem === '' ? ''
    : t('The link\'s table of waves cannot be used ({problem}), so tonweave starts with an empty table.', { problem });
  element('waves-given').textContent = problem === '' ? describeWaves(waves) : '';
}

const query = new URLSearchParams(window.location.search);
if (query.has('adapter')) chooseAdapter(query.get('adapter'));
if (query.has(WAVES)) wavesChecked = takeWaves(query.get(WAVES));
const linked = query.get('program');
if (query.has('start') && PROGRAMS.includes(linked)) {
  wavesChecked.then((taken) => {
    if (taken || linked !== 'tonweave') run(linked);
    else keepOffline();
  });
} else if (document.readyState === 'complete') {
  keepOffline();
} else {
  window.addEventListener('load', keepOffline, { once: true });
}
