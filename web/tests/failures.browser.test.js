// The site when the browser or the network lets it down: a program that
// cannot be loaded, a server with the wrong type for the wasm, a browser
// that refuses local storage, and no network after a first visit.  Each says
// so in words, or works on, and the student goes on.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

import {
  SITE, press, screenText, serve, shownPage, useBrowserAndServer, waitForEnd, waitForProgram,
} from './support.js';

const shared = useBrowserAndServer();

async function freshPage(initScript = null, argument = null) {
  const context = await shared.browser.newContext({ serviceWorkers: 'block' });
  if (initScript) await context.addInitScript(initScript, argument);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  return { context, page, errors };
}

test('a program that cannot be loaded says so, and Retry loads it once the network is back', async () => {
  for (const file of ['acmodule.wasm', 'acmodule.js']) {
    const { context, page, errors } = await freshPage();
    await page.route(`**/${file}`, (route) => route.abort('internetdisconnected'));
    await page.goto(shared.server.url('/index.html?program=acmodule&start'));
    await page.waitForSelector('#load-retry', { state: 'visible' });
    assert.match(await page.textContent('#load-error'), /^acmodule could not be loaded\. The network connection may have dropped/, file);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'load-retry', `${file}: Retry has the focus`);
    assert.equal(await page.isVisible('#monitor'), false, `${file}: no black screen`);
    await page.unroute(`**/${file}`);
    await page.click('#load-retry');
    await waitForProgram(page);
    assert.equal(await shownPage(page), 10, file);
    assert.equal(await page.isVisible('#load-state'), false, file);
    assert.deepEqual(errors, [], file);
    await context.close();
  }
});

test('a page whose scripts do not arrive says so after a few seconds', async () => {
  const { context, page } = await freshPage();
  await page.route('**/course.js', (route) => route.abort('internetdisconnected'));
  await page.goto(shared.server.url('/index.html'));
  assert.equal(await page.isVisible('#page-stalled'), false, 'not at once');
  await page.waitForSelector('#page-stalled', { state: 'visible', timeout: 10000 });
  assert.match(await page.textContent('#page-stalled'), /^The course's scripts have not started\./);
  await page.unroute('**/course.js');
  await page.reload();
  await page.waitForSelector('#start-course');
  assert.equal(await page.locator('#page-stalled').count(), 0, 'gone once they run');
  await context.close();
});

test('a server that sends the wasm with another type still runs it, and its warning stays off the page', async () => {
  const { context, page, errors } = await freshPage();
  const warnings = [];
  page.on('console', (message) => { if (message.type() === 'warning') warnings.push(message.text()); });
  await page.route('**/tonweave.wasm', async (route) => {
    const response = await route.fetch();
    await route.fulfill({ response, headers: { ...response.headers(), 'content-type': 'application/octet-stream' } });
  });
  await page.goto(shared.server.url('/index.html?program=tonweave&start'));
  await waitForProgram(page);
  for (const key of ['9', '9', 'Enter']) await press(page, key);
  await waitForEnd(page);
  assert.ok(warnings.some((text) => text.includes('falling back to ArrayBuffer instantiation')), 'the console has it');
  assert.equal(await page.isVisible('#last-output'), false, 'the page has not');
  assert.deepEqual(errors, []);
  await context.close();
});

test('a browser that refuses local storage runs the module and keeps the place in the page', async () => {
  const refusals = [
    { how: 'throw', problem: /^This browser does not let the course keep your progress \(its local storage is blocked: SecurityError: /u },
    { how: 'null', problem: /^This browser does not let the course keep your progress \(it has no local storage\)/u },
  ];
  for (const { how, problem } of refusals) {
    const { context, page, errors } = await freshPage((mode) => {
      Object.defineProperty(window, 'localStorage', {
        configurable: true,
        get() {
          if (mode === 'throw') throw new DOMException('The operation is insecure.', 'SecurityError');
          return null;
        },
      });
    }, how);
    await page.goto(shared.server.url('/index.html'));
    assert.equal(await page.textContent('#course-status'), 'You have not started the module yet.', how);
    assert.match(await page.textContent('#progress-problem'), problem, how);
    assert.equal(await page.textContent('#progress-kept'), 'Your progress is kept only while this page stays open.', how);
    await page.click('#start-course');
    await waitForProgram(page);
    await press(page, 'F10');
    await press(page, 'Escape');
    assert.equal((await waitForEnd(page)).cell, 20, how);
    assert.equal(await page.textContent('#course-status'), 'You left the module at page 20.', how);
    await page.click('#start-course');
    await waitForProgram(page);
    assert.equal(await shownPage(page), 20, how);
    assert.deepEqual(errors, [], how);
    await context.close();
  }
});

test('after one visit both programs start without a network', async () => {
  const context = await shared.browser.newContext();
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(shared.server.url('/index.html'));
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  shared.server.setDown(true);
  try {
    assert.equal(await page.evaluate(() => fetch('/not-kept').then(() => 'reached', () => 'cut off')), 'cut off');
    await page.goto(shared.server.url('/index.html?program=acmodule&start'));
    await waitForProgram(page);
    assert.equal(await shownPage(page), 10);
    await page.goto(shared.server.url('/index.html?program=tonweave&adapter=ega&start'));
    await waitForProgram(page);
    assert.deepEqual((await screenText(page)).slice(0, 2), ['tonweave: the table of waves', 'FREQUENCY SYNTHESIS PROGRAM']);
  } finally {
    shared.server.setDown(false);
  }
  assert.deepEqual(errors, []);
  await context.close();
});

test('a first visit fetches no file twice, and the next visit works without a network', async () => {
  // A server that has the browser check every file before using its own
  // copy: a worker that fetched the site while the page loads it would
  // fetch each file a second time.
  const own = await serve({ '/': SITE }, { revalidate: true });
  const context = await shared.browser.newContext();
  const twice = (addresses) => addresses.filter((address, i) => addresses.indexOf(address) !== i);
  try {
    const page = await context.newPage();
    await page.goto(own.url('/index.html?program=acmodule&start'));
    await waitForProgram(page);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    // The worker is started once the first page is shown: what came before
    // it is what the first page needed.
    const beforeFirstPage = own.requests.slice(0, own.requests.indexOf('/service_worker.js'));
    assert.ok(beforeFirstPage.includes('/acmodule.wasm'), `the program came first: ${beforeFirstPage}`);
    assert.deepEqual(twice(beforeFirstPage), []);
    assert.deepEqual(twice(own.requests), [], 'the offline copy took what the page had fetched');
    assert.ok(own.requests.includes('/tonweave.wasm'), 'and fetched the rest');
    await page.close();

    own.setDown(true);
    const next = await context.newPage();
    await next.goto(own.url('/index.html?program=acmodule&start'));
    await waitForProgram(next);
    assert.equal(await shownPage(next), 10);
  } finally {
    own.setDown(false);
    await context.close();
    await own.close();
  }
});

test('a new build replaces the kept site once no page of the old one is open', async () => {
  const site = fs.mkdtempSync(path.join(os.tmpdir(), 'web-site-'));
  fs.cpSync(SITE, site, { recursive: true });
  const own = await serve({ '/': site });
  const context = await shared.browser.newContext();
  const kept = (page) => page.evaluate(() => caches.keys());
  // Waits until the page's asynchronous `check` answers true.
  const until = async (page, check, argument) => {
    for (const deadline = Date.now() + 30000; !(await page.evaluate(check, argument));) {
      if (Date.now() > deadline) throw new Error(`still not: ${check}`);
      await page.waitForTimeout(100);
    }
  };
  const rebuilt = (page) => page.evaluate(() => fetch('style.css').then((response) => response.text())
    .then((text) => text.includes('rebuilt')));
  try {
    let page = await context.newPage();
    await page.goto(own.url('/index.html'));
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    const first = await kept(page);
    assert.equal(await rebuilt(page), false);
    await page.close();

    fs.appendFileSync(path.join(site, 'style.css'), '/* rebuilt */\n');
    const offline = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', 'offline');
    execFileSync(path.join(offline, 'make_service_worker'), [site, path.join(offline, 'service_worker.js.in')]);
    page = await context.newPage();
    await page.goto(own.url('/index.html'));
    await until(page, async () => (await navigator.serviceWorker.getRegistration()).waiting !== null);
    assert.equal((await kept(page)).length, 2, 'the new build is fetched beside the old');
    assert.equal(await rebuilt(page), false, 'which still serves the open page');
    await page.close();

    page = await context.newPage();
    await page.goto(own.url('/index.html'));
    await until(page, async (old) => !(await caches.keys()).includes(old), first[0]);
    const second = await kept(page);
    assert.equal(second.length, 1);
    assert.notEqual(second[0], first[0]);
    assert.equal(await rebuilt(page), true);
  } finally {
    await context.close();
    await own.close();
    fs.rmSync(site, { recursive: true, force: true });
  }
});

test('two builds of the site on one server each keep their own files for use without a network', async () => {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'web-sites-'));
  const offline = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', 'offline');
  for (const folder of ['old', 'new']) fs.cpSync(SITE, path.join(root, folder), { recursive: true });
  fs.appendFileSync(path.join(root, 'new', 'style.css'), '/* rebuilt */\n');
  execFileSync(path.join(offline, 'make_service_worker'), [path.join(root, 'new'), path.join(offline, 'service_worker.js.in')]);
  const own = await serve({ '/': root });
  const context = await shared.browser.newContext();
  try {
    for (const folder of ['old', 'new']) {
      const page = await context.newPage();
      await page.goto(own.url(`/${folder}/index.html`));
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
      await page.close();
    }
    own.setDown(true);
    const page = await context.newPage();
    await page.goto(own.url('/old/index.html?program=acmodule&start'));
    await waitForProgram(page);
    assert.equal(await shownPage(page), 10);
  } finally {
    own.setDown(false);
    await context.close();
    await own.close();
    fs.rmSync(root, { recursive: true, force: true });
  }
});
