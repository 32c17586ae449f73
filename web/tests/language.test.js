// The language the programs speak in the browser, and what starts them in it.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { chooseLanguage, languageFiles, matchLanguage, transcriptOf } from '../site/language.js';

const available = ['de', 'es', 'pt_BR'];

test('the pick on the page, then the LMS, the address and the browser name the language; else English', () => {
  const cases = [
    [{}, 'en', 'nothing asked'],
    [{ browser: ['fr-FR', 'es-MX', 'de'] }, 'es', 'the first of the browser\'s languages the course has'],
    [{ query: 'de', browser: ['es'] }, 'de', '?lang= before the browser'],
    [{ lms: 'es', query: 'de', browser: ['de'] }, 'es', 'the LMS preference before the address'],
    [{ lms: '', query: 'de' }, 'de', 'an LMS without a preference'],
    [{ lms: 'fr', query: 'xx', browser: ['en-GB', 'de'] }, 'en', 'English is a language the course has'],
    [{ picked: 'de', lms: 'es' }, 'de', 'the student\'s own pick on the start page'],
    [{ browser: ['pt-BR'] }, 'pt_BR', 'a language and region'],
    [{ browser: ['pt-PT'] }, 'en', 'no catalogue for the region nor the language alone'],
    [{ browser: ['DE-at'] }, 'de', 'the region falls back to the language'],
  ];
  for (const [sources, expected, why] of cases) assert.equal(chooseLanguage({ ...sources, available }), expected, why);
  assert.equal(matchLanguage(undefined, available), null);
});

test('only the chosen language\'s catalogue is fetched, and English needs none', async () => {
  const asked = [];
  const fetcher = async (url) => {
    asked.push(url);
    return { ok: true, arrayBuffer: async () => new Uint8Array([1, 2, 3]).buffer };
  };
  assert.deepEqual(await languageFiles('en', fetcher), { args: [], files: {} });
  const german = await languageFiles('de', fetcher);
  assert.deepEqual(asked, ['languages/de.cat']);
  assert.deepEqual(german.args, ['--language=de']);
  assert.deepEqual([...german.files['de.cat']], [1, 2, 3]);
  const refused = async () => ({ ok: false, status: 404, statusText: 'Not Found' });
  await assert.rejects(languageFiles('es', refused), /languages\/es.cat: 404/);
});

test('the course as text is the language\'s where the site has it, else the English one', () => {
  const cases = [
    ['de', ['de', 'es'], 'transcript/de/course.html'],
    ['pt_BR', ['pt_BR'], 'transcript/pt_BR/course.html'],
    ['es', ['de'], 'transcript/course.html'],
    ['en', ['de'], 'transcript/course.html'],
  ];
  for (const [language, transcripts, link] of cases) assert.equal(transcriptOf(language, transcripts), link, language);
});
