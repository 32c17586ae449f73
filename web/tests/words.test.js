// The site's words in the language loaded: a translation with its values,
// English for what the language lacks or when its words cannot be had, and
// messages made before a switch of language read in the language shown.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { afterEach, test } from 'node:test';

import { BrowserProgress } from '../site/course.js';
import { describeProblem } from '../site/lms.js';
import { TOPICS, quizSummaries } from '../site/record.js';
import { t, useWords, wordKey } from '../site/words.js';
import { SEVEN } from './fixture_courses.js';
import { COURSE, SITE } from './support.js';

// A fetcher that serves `words` (English -> translation) as
// languages/LANG.site.json, each under its key as the build writes it.
const serving = (words, asked = []) => async (file) => {
  asked.push(file);
  return { ok: true, json: async () => Object.fromEntries(Object.entries(words).map(([e, s]) => [wordKey(e), s])) };
};
const built = (language) => async () =>
  ({ ok: true, json: async () => JSON.parse(fs.readFileSync(path.join(SITE, 'languages', `${language}.site.json`), 'utf8')) });

afterEach(() => useWords('en'));

test('a translation takes its values wherever it puts them; a missing one is the English', async () => {
  const asked = [];
  assert.equal(await useWords('de', serving({
    'You left the module at page {page}.': 'Sie haben das Modul auf Seite {page} verlassen.',
    '{program} - page {page}': 'Seite {page} von {program}',
  }, asked)), null);
  assert.deepEqual(asked, ['languages/de.site.json']);
  const cases = [
    ['You left the module at page {page}.', { page: 140 }, 'Sie haben das Modul auf Seite 140 verlassen.'],
    ['{program} - page {page}', { program: 'acmodule', page: 20 }, 'Seite 20 von acmodule'],
    ['Resume at page {page}', { page: 140 }, 'Resume at page 140'],
    ['constructor', {}, 'constructor'],
    ['{unknown} stays', {}, '{unknown} stays'],
  ];
  for (const [english, values, shown] of cases) assert.equal(t(english, values), shown, english);
});

test('English fetches nothing, and words that cannot be fetched leave the site in English', async () => {
  const asked = [];
  assert.equal(await useWords('en', serving({}, asked)), null);
  assert.deepEqual(asked, []);
  await useWords('es', serving({ 'Retry': 'Reintentar' }));
  assert.equal(t('Retry'), 'Reintentar');
  const refused = await useWords('de', async () => ({ ok: false, status: 404, statusText: 'Not Found' }));
  assert.match(String(refused), /languages\/de\.site\.json: 404/);
  assert.equal(t('Retry'), 'Retry', 'not the Spanish of before');
});

test('a problem told before the language changed is read in the language shown', async () => {
  const progress = new BrowserProgress(SEVEN, null, () => t('it has no local storage'));
  assert.match(progress.problem, /^This browser does not let the course keep your progress \(it has no local storage\)/);
  await useWords('de', built('de'));
  assert.match(progress.problem, /^Dieser Browser lässt den Kurs Ihren Fortschritt nicht speichern \(er hat keinen lokalen Speicher\)/);
  assert.equal(progress.kept(), 'Ihr Fortschritt bleibt nur erhalten, solange diese Seite geöffnet ist.');
  assert.equal(describeProblem({ call: 'LMSCommit', element: '', code: '', text: '', diagnostic: '' }),
    'LMSCommit ist fehlgeschlagen: ohne Angabe eines Grundes');
});

test('every quiz topic of the course has its words for the start page', async () => {
  const topics = [...new Set([...COURSE.quizzes.values()].map((quiz) => quiz.topic))];
  assert.deepEqual(topics.filter((topic) => !TOPICS.includes(topic)), []);
  await useWords('es', built('es'));
  const [first] = quizSummaries(SEVEN, 'w------');
  assert.deepEqual(first, { page: 320, topic: 'impedancia del condensador', said: 'incorrecto al primer intento' });
});
