// language.js - the language the programs speak: the one the student picks
// on the start page, else the learner's preference in the LMS, else the
// address's ?lang=, else the first of the browser's languages the course has,
// else English.  Only that language's catalogue is fetched
// (languages/LANG.cat, which the program reads from its folder).  The
// languages the course has are build_info.js's LANGUAGES.

export const ENGLISH = 'en';

// Each language in its own words, for the chooser; a catalogue new to po/
// without a name here shows its code.
const NAMES = {
  en: 'English', de: 'Deutsch', es: 'Español', fr: 'Français', it: 'Italiano', pt: 'Português',
  pt_BR: 'Português (Brasil)', nl: 'Nederlands',
};

export const languageName = (code) => NAMES[code] || code;

// The catalogue for a tag as browsers, LMSs and addresses write it ("de-AT",
// "de_AT", "DE"): the whole tag, else its language alone; null for none.
export function matchLanguage(tag, available) {
  if (typeof tag !== 'string' || tag.trim() === '') return null;
  const [language, region] = tag.trim().replace('-', '_').split('_');
  const whole = region ? `${language.toLowerCase()}_${region.toUpperCase()}` : language.toLowerCase();
  for (const candidate of [whole, language.toLowerCase()]) {
    if (candidate === ENGLISH || available.includes(candidate)) return candidate;
  }
  return null;
}

// The first of the sources that names a language the course has.
export function chooseLanguage({ picked = null, lms = null, query = null, browser = [], available = [] }) {
  for (const tag of [picked, lms, query, ...browser]) {
    const found = matchLanguage(tag, available);
    if (found) return found;
  }
  return ENGLISH;
}

// The course as text in `language` where the site has it (`transcripts`,
// build_info.js's TRANSCRIPTS), else in English.
export function transcriptOf(language, transcripts) {
  return transcripts.includes(language) ? `transcript/${language}/course.html` : 'transcript/course.html';
}

// The options and files that start a program in a language.
export async function languageFiles(language, fetcher = fetch) {
  if (language === ENGLISH) return { args: [], files: {} };
  const response = await fetcher(`languages/${language}.cat`);
  if (!response.ok) throw new Error(`languages/${language}.cat: ${response.status} ${response.statusText}`);
  const bytes = new Uint8Array(await response.arrayBuffer());
  return { args: [`--language=${language}`], files: { [`${language}.cat`]: bytes } };
}
