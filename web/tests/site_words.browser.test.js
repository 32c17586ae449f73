// The site's own words in the student's language: the start page and the
// course page around the programs, their messages, <html lang>, the link to
// the course as text, and what the offline copy keeps of each language.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { wordKey } from '../site/words.js';
import { SITE, openPage, serve, useBrowserAndServer } from './support.js';

const shared = useBrowserAndServer();
const SITE_WORDS = Object.fromEntries(['de', 'es'].map((language) =>
  [language, JSON.parse(fs.readFileSync(path.join(SITE, 'languages', `${language}.site.json`), 'utf8'))]));
// The built translation of an English text.
const translated = (language, english) => SITE_WORDS[language][wordKey(english)];

// The page once its words are shown in `language`.
const shownIn = (page, language) =>
  page.waitForFunction((lang) => document.documentElement.lang === lang, language.replace('_', '-'));

// What a student reads of the start page: the parts that carry words.
const startWords = (page) => page.evaluate(() => ({
  title: document.title,
  heading: document.querySelector('#chooser-title').textContent,
  display: document.querySelector('#adapters legend').textContent,
  vga: document.querySelector('#adapter-vga').textContent,
  status: document.querySelector('#course-status').textContent,
  start: document.querySelector('#start-course').textContent,
  transcript: document.querySelector('#transcript').textContent,
  tonweave: document.querySelector('#start-tonweave').textContent,
  screen: document.querySelector('#monitor').getAttribute('aria-label'),
}));

const ENGLISH = {
  title: 'AC circuits', heading: 'AC circuits', display: 'Display', vga: 'VGA: 640 × 480, 16 colours',
  status: 'You have not started the module yet.', start: 'Start the module', transcript: 'Read the course as text',
  tonweave: 'Start tonweave',
  screen: 'The program\'s screen: type its keys here, Tab moves on to the keys under it; what it shows is read out as it changes',
};
const inLanguage = (language) => Object.fromEntries(Object.entries(ENGLISH)
  .map(([part, english]) => [part, translated(language, english)]));

test('the start page of ?lang=de is German, fetching the site\'s German words and no other language', async () => {
  const { page, context, errors } = await openPage(shared.browser, 'about:blank');
  const fetched = [];
  page.on('request', (request) => fetched.push(new URL(request.url()).pathname));
  await page.goto(shared.server.url('/index.html?lang=de'));
  await shownIn(page, 'de');
  assert.deepEqual(await startWords(page), inLanguage('de'));
  assert.equal(await startWords(page).then((words) => words.start), 'Modul starten');
  assert.equal(await page.getAttribute('#transcript', 'href'), 'transcript/de/course.html',
    'the course as text in German');
  assert.deepEqual(fetched.filter((file) => file.startsWith('/languages/')), ['/languages/de.site.json']);
  assert.deepEqual(errors, []);
  await context.close();
});

test('the chooser changes the page\'s words and lang at once, without a reload, and back to the HTML\'s English', async () => {
  const { page, context, errors } = await openPage(shared.browser, shared.server.url('/index.html'));
  await page.evaluate(() => { window.notReloaded = true; });
  assert.deepEqual(await startWords(page), ENGLISH);
  assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
  for (const language of ['es', 'de']) {
    await page.selectOption('#language', language);
    await shownIn(page, language);
    assert.deepEqual(await startWords(page), inLanguage(language), language);
  }
  await page.selectOption('#language', 'en');
  await shownIn(page, 'en');
  assert.deepEqual(await startWords(page), ENGLISH);
  assert.equal(await page.evaluate(() => window.notReloaded), true);
  // The English the script writes is the English the HTML holds.
  const html = await page.evaluate(async () => {
    const parsed = new DOMParser().parseFromString(await (await fetch('index.html')).text(), 'text/html');
    const { PAGE_WORDS } = await import('./words.js');
    return PAGE_WORDS.map(([selector, attribute, english]) => {
      const element = parsed.querySelector(selector);
      const text = element && (attribute ? element.getAttribute(attribute) : element.textContent);
      return [selector, attribute, text === null ? null : text.replace(/\s+/g, ' ').trim(), english];
    }).filter(([, , text, english]) => text !== english);
  });
  assert.deepEqual(html, [], 'every listed text stands in index.html as the script writes it');
  assert.deepEqual(errors, []);
  await context.close();
});

test('a message the language lacks is shown in English, the rest translated', async () => {
  const { page, context, errors } = await openPage(shared.browser, 'about:blank');
  const partial = { ...SITE_WORDS.de };
  delete partial[wordKey('Start the module')];
  delete partial[wordKey('The module')];
  await page.route('**/languages/de.site.json', (route) =>
    route.fulfill({ contentType: 'application/json', body: JSON.stringify(partial) }));
  await page.goto(shared.server.url('/index.html?lang=de'));
  await shownIn(page, 'de');
  assert.equal(await page.textContent('#start-course'), 'Start the module');
  assert.equal(await page.textContent('#module-title'), 'The module');
  assert.equal(await page.textContent('#start-tonweave'), 'tonweave starten');
  assert.equal(await page.textContent('#course-status'), 'Sie haben das Modul noch nicht begonnen.');
  assert.deepEqual(errors, []);
  await context.close();
});

test('when the site\'s words cannot be fetched the page stays English, its lang too', async () => {
  const { page, context } = await openPage(shared.browser, 'about:blank');
  await page.route('**/languages/es.site.json', (route) => route.abort('internetdisconnected'));
  await page.goto(shared.server.url('/index.html?lang=es'));
  await page.waitForFunction(() => document.querySelector('#course-status').textContent !== '');
  await page.waitForTimeout(200);
  assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
  assert.deepEqual(await startWords(page), ENGLISH);
  await context.close();
});

test('a program that cannot be loaded says so in German, with German buttons', async () => {
  const { page, context, errors } = await openPage(shared.browser, 'about:blank');
  await page.route('**/acmodule.wasm', (route) => route.abort('internetdisconnected'));
  await page.goto(shared.server.url('/index.html?lang=de&program=acmodule&start'));
  await page.waitForSelector('#load-retry', { state: 'visible' });
  assert.match(await page.textContent('#load-error'), /^acmodule ließ sich nicht laden\. Vielleicht ist die Netzverbindung/);
  assert.match(await page.textContent('#load-detail'), /^Meldung des Browsers: /);
  assert.equal(await page.textContent('#load-retry'), 'Erneut versuchen');
  assert.equal(await page.textContent('#load-back'), 'Zurück zur Startseite');
  assert.equal(await page.getAttribute('#key-bar', 'aria-label'), 'Tasten');
  await page.click('#load-back');
  assert.equal(await page.textContent('#start-course'), 'Modul starten');
  assert.equal(await page.title(), 'Wechselstromkreise');
  assert.deepEqual(errors, []);
  await context.close();
});

test('the key bars under the screens name their keys in Spanish', async () => {
  for (const { program, keys } of [
    { program: 'acmodule', keys: [['F10', null], ['Intro', null]] },
    { program: 'tonweave', keys: [['⌫', 'Retroceso'], ['−', 'menos'], ['.', 'punto'], ['Intro', null]] },
  ]) {
    const { page, context, errors } = await openPage(shared.browser,
      shared.server.url(`/index.html?lang=es&program=${program}&start`));
    await page.waitForFunction(() => window.webCourse.waits > 0);
    const bar = await page.$$eval('#key-bar button', (buttons) =>
      buttons.map((button) => [button.textContent, button.getAttribute('aria-label')]));
    for (const key of keys) assert.ok(bar.some((shown) => shown[0] === key[0] && shown[1] === key[1]), `${program}: ${key}`);
    assert.equal(await page.getAttribute('#monitor', 'aria-label'), translated('es', ENGLISH.screen));
    assert.deepEqual(errors, [], program);
    await context.close();
  }
});

test('the offline copy keeps English and the language shown, not every language', async () => {
  const context = await shared.browser.newContext();
  const page = await context.newPage();
  const kept = () => page.evaluate(async () => {
    const files = [];
    for (const name of await caches.keys()) {
      for (const request of await (await caches.open(name)).keys()) files.push(new URL(request.url).pathname);
    }
    return files.filter((file) => file.startsWith('/languages/')).sort();
  });
  await page.goto(shared.server.url('/index.html'));
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  assert.deepEqual(await kept(), [], 'English needs no language file');
  await page.selectOption('#language', 'es');
  await shownIn(page, 'es');
  const spanish = ['/languages/es.cat', '/languages/es.site.json'];
  for (const deadline = Date.now() + 20000; (await kept()).length < spanish.length && Date.now() < deadline;)
    await page.waitForTimeout(100);
  assert.deepEqual(await kept(), spanish);
  await context.close();
});

test('a new build of the site keeps the languages the old one kept', async () => {
  const site = fs.mkdtempSync(path.join(os.tmpdir(), 'web-site-'));
  fs.cpSync(SITE, site, { recursive: true });
  const own = await serve({ '/': site });
  const context = await shared.browser.newContext();
  const languageFiles = (page) => page.evaluate(async () => {
    const names = await caches.keys();
    const files = [];
    for (const request of await (await caches.open(names[0])).keys()) files.push(new URL(request.url).pathname);
    return { caches: names.length, files: files.filter((file) => file.startsWith('/languages/')).sort() };
  });
  const until = async (page, check, what) => {
    for (const deadline = Date.now() + 30000; !(await check());) {
      if (Date.now() > deadline) throw new Error(`${what}: ${JSON.stringify(await languageFiles(page))}`);
      await page.waitForTimeout(100);
    }
  };
  const german = ['/languages/de.cat', '/languages/de.site.json'];
  try {
    let page = await context.newPage();
    await page.goto(own.url('/index.html?lang=de'));
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    await until(page, async () => (await languageFiles(page)).files.length === german.length, 'the German files');
    await page.close();

    fs.appendFileSync(path.join(site, 'style.css'), '/* rebuilt */\n');
    const offline = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', 'offline');
    execFileSync(path.join(offline, 'make_service_worker'), [site, path.join(offline, 'service_worker.js.in')]);
    page = await context.newPage();
    await page.goto(own.url('/index.html'));
    await until(page, () => page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).waiting !== null),
      'the new build beside the old');
    await page.close();
    page = await context.newPage();
    await page.goto(own.url('/index.html'));
    await until(page, async () => (await languageFiles(page)).caches === 1 &&
      (await page.evaluate(() => fetch('style.css').then((response) => response.text()))).includes('rebuilt'),
    'the new build');
    assert.deepEqual((await languageFiles(page)).files, german);
  } finally {
    await context.close();
    await own.close();
    fs.rmSync(site, { recursive: true, force: true });
  }
});
