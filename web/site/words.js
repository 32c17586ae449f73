// words.js - the site's own words in the language shown.  Every text the
// pages write is marked t('English') where it is written, or N_('English')
// where it is only listed (tools/update-pot gathers both, context
// "browser"); t() gives the translation of the language loaded, else the
// English.  A language's words are languages/LANG.site.json, made by the
// build from po/LANG.po (tools/po_compile), each translation under its
// English's wordKey: only the language shown is fetched, English needs no
// fetch, and a message that is fuzzy or missing there stays English.
//
// A {NAME} in a text is filled from t()'s values, so that a translation can
// put it where its sentence needs it.

let shown = {};

export const N_ = (english) => english;

// The FNV-1a hash of the English's UTF-8 bytes in eight hex digits, as
// platform/message_hash.h computes it for po_compile.
export function wordKey(english) {
  let hash = 0x811c9dc5;
  for (const byte of new TextEncoder().encode(english)) hash = Math.imul(hash ^ byte, 0x01000193) >>> 0;
  return hash.toString(16).padStart(8, '0');
}

export function t(english, values = {}) {
  const key = wordKey(english);
  const text = Object.prototype.hasOwnProperty.call(shown, key) ? shown[key] : english;
  return text.replace(/\{(\w+)\}/g, (place, name) => (name in values ? String(values[name]) : place));
}

// Loads `language`'s words (English, or a code of build_info.js's
// LANGUAGES).  When they cannot be fetched the site speaks English, and the
// error is given back for the page to tell.
export async function useWords(language, fetcher = fetch) {
  if (language === 'en') {
    shown = {};
    return null;
  }
  try {
    const response = await fetcher(`languages/${language}.site.json`);
    if (!response.ok) throw new Error(`languages/${language}.site.json: ${response.status} ${response.statusText}`);
    shown = await response.json();
    return null;
  } catch (error) {
    shown = {};
    return error;
  }
}

// The words of the start page's HTML that the site translates: where each
// stands (a selector, and the attribute, or the text for null) and its
// English, which the HTML holds too so that the page reads before any
// script has run.
export const PAGE_WORDS = [
  ['title', null, N_('AC circuits')],
  ['meta[name="description"]', 'content', N_('AC circuits for audio electronics students: lessons with drawn ' +
    'schematics, quizzes and two frequency sweeps, and tonweave, which adds up to ten sine waves and plots them. ' +
    'Runs in the browser, and without a network once it has been opened.')],
  ['#chooser-title', null, N_('AC circuits')],
  ['#about', null, N_('The third module of the course in audio electronics, and tonweave, the frequency ' +
    'synthesis program its lessons ask you to run.')],
  // TRANSLATORS: the heading of the choice of a display adapter (VGA, EGA...)
  ['#adapters legend', null, N_('Display')],
  ['#adapter-vga', null, N_('VGA: 640 × 480, 16 colours')],
  ['#adapter-ega', null, N_('EGA: 640 × 350, 16 colours')],
  ['#adapter-cga', null, N_('CGA: 640 × 200, 2 colours')],
  ['#adapter-mcga', null, N_('MCGA: 640 × 200 in the module, 640 × 480 in tonweave, 2 colours')],
  ['#adapter-hercules', null, N_('Hercules: 720 × 348, 2 colours')],
  ['label[for="language"]', null, N_('Language of the programs')],
  // TRANSLATORS: the heading over acmodule's part of the start page
  ['#module-title', null, N_('The module')],
  ['#transcript', null, N_('Read the course as text')],
  ['#transcript-note', null, N_('(opens in a new tab): every page with its pictures in words, and the ' +
    'quizzes, to read or to print.')],
  ['#tonweave-about', null, N_('Enter up to ten sine waves, then plot each of them and their sum.')],
  ['#start-tonweave', null, N_('Start tonweave')],
  ['.keys-note', null, N_('The programs are worked with the keyboard: F1 to F10, ESC, Enter, the digits and ' +
    'the cursor keys. Without one, the keys under the screen do it by mouse or touch: the module\'s function ' +
    'keys, and a number pad for tonweave. Tab leaves the screen for the keys and buttons under it, where Enter ' +
    'or Space presses the one you are on; a click on the screen gives it the keyboard again.')],
  // TRANSLATORS: the name a screen reader gives the group of the Large text and Full screen buttons
  ['#view-tools', 'aria-label', N_('View')],
  // TRANSLATORS: a button that shows the screen's text in large print under the picture
  ['#large-text', null, N_('Large text')],
  ['#large-text', 'title', N_('Show the screen\'s text under the picture, in large print')],
  ['#full-screen', null, N_('Full screen')],
  // TRANSLATORS: the button that tries again to load a program that could not be loaded
  ['#load-retry', null, N_('Retry')],
  ['#load-back', null, N_('Back to the start page')],
  ['#monitor', 'aria-label', N_('The program\'s screen: type its keys here, Tab moves on to the keys under it; ' +
    'what it shows is read out as it changes')],
  // TRANSLATORS: the name a screen reader gives the row of keys under the program's screen
  ['#key-bar', 'aria-label', N_('Keys')],
  ['#table-tools', 'aria-label', N_('The table and the plot')],
  // TRANSLATORS: a button that copies a link to tonweave's table of waves
  ['#copy-link', null, N_('Copy link')],
  ['#download-wav', null, N_('Download WAV')],
  ['#download-picture', null, N_('Download picture')],
  ['#table-link', 'aria-label', N_('Link to this table')],
];

// Gives the page's marked words in the language loaded.
export function showPageWords(doc) {
  for (const [selector, attribute, english] of PAGE_WORDS) {
    const element = doc.querySelector(selector);
    if (!element) continue;
    if (attribute) element.setAttribute(attribute, t(english));
    else element.textContent = t(english);
  }
}
