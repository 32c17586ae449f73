// Measures what the README reports: the site's size (the programs' wasm and
// js after gzip) and the time from the start of the page's load to the
// module's first page shown, in headless Chromium: from a local server, and
// over a slow link with the offline worker allowed and blocked, side by
// side.  Prints; judges nothing.
//
// The slow link is paced by the test server rather than by Chromium's
// network emulation, which does not slow down a service worker's own
// requests and so would hide what the worker costs a first visit.
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

import { SITE, launchBrowser, openPage, serve, waitForProgram } from './support.js';

const LOADS = 5;
const SLOW_LOADS = 3;
const SLOW_LINK = { latencyMs: 150, bitsPerSecond: 1.6e6 };

const gzipped = (file) => zlib.gzipSync(fs.readFileSync(path.join(SITE, file)), { level: 9 }).length;
const kib = (bytes) => `${(bytes / 1024).toFixed(0)} KiB`;

let total = 0;
const parts = [];
for (const program of ['acmodule', 'tonweave']) {
  const size = gzipped(`${program}.wasm`) + gzipped(`${program}.js`);
  total += size;
  parts.push(`${program} ${kib(size)}`);
}
const pages = fs.readdirSync(SITE)
  .filter((file) => /\.(html|css|js)$/.test(file) && !/^(acmodule|tonweave)\.js$/.test(file));
const pageSize = pages.reduce((sum, file) => sum + gzipped(file), 0);
console.log(`site size: ${kib(total)} of wasm and js after gzip (${parts.join(', ')}), ` +
  `and ${kib(pageSize)} of pages and scripts`);
// A student fetches only the files of the language shown: the programs'
// catalogue (LANG.cat) and the site's words (LANG.site.json).
const languageFiles = fs.existsSync(path.join(SITE, 'languages')) ? fs.readdirSync(path.join(SITE, 'languages')) : [];
const byLanguage = new Map();
for (const file of languageFiles.sort()) {
  const language = file.slice(0, file.indexOf('.'));
  byLanguage.set(language, [...(byLanguage.get(language) || []), file]);
}
for (const [language, files] of byLanguage) {
  const sizes = files.map((file) => [file, gzipped(path.join('languages', file))]);
  const total = sizes.reduce((sum, [, size]) => sum + size, 0);
  console.log(`language ${language}: ${(total / 1024).toFixed(1)} KiB after gzip ` +
    `(${sizes.map(([file, size]) => `${file} ${(size / 1024).toFixed(1)} KiB`).join(', ')})`);
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)].toFixed(0);
const browser = await launchBrowser();

// The first page of `loads` first visits, each in a fresh browser context;
// with the worker allowed, also when the offline copy was complete.
async function firstPages(server, loads, serviceWorkers = 'block') {
  const shown = [];
  const kept = [];
  for (let load = 0; load < loads; ++load) {
    const { page, context } = await openPage(browser, server.url('/index.html?program=acmodule&start'), {},
      { serviceWorkers });
    await waitForProgram(page);
    shown.push(await page.evaluate(() => window.webCourse.firstWaitMs));
    if (serviceWorkers === 'allow') {
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 120000 });
      kept.push(await page.evaluate(() => performance.now()));
    }
    await context.close();
  }
  return { shown, kept };
}

const local = await serve({ '/': SITE });
const { shown } = await firstPages(local, LOADS);
await local.close();
console.log(`first page shown: ${median(shown)} ms after the page began to load ` +
  `(median of ${LOADS} loads, VGA, fresh browser context each)`);

const slow = await serve({ '/': SITE }, { link: SLOW_LINK, compressed: true, revalidate: true });
const withWorker = await firstPages(slow, SLOW_LOADS, 'allow');
const blocked = await firstPages(slow, SLOW_LOADS, 'block');
await slow.close();
console.log(`on a ${SLOW_LINK.bitsPerSecond / 1e6} Mbit/s link with ${SLOW_LINK.latencyMs} ms latency, ` +
  `the compressed copies served, every file checked with the server before use: first page shown after ${median(withWorker.shown)} ms with the offline worker, ` +
  `${median(blocked.shown)} ms with it blocked; the offline copy complete after ${median(withWorker.kept)} ms ` +
  `(medians of ${SLOW_LOADS} loads)`);
await browser.close();
