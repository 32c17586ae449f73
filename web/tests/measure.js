// Measures what the README reports: the site's size (the programs' wasm and
// js after gzip) and the time from the start of the page's load to the
// module's first page shown, in headless Chromium.  Prints; judges nothing.
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

import { SITE, launchBrowser, openPage, serve, waitForProgram } from './support.js';

const LOADS = 5;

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
// A student fetches only the catalogue of the language shown.
const languages = fs.existsSync(path.join(SITE, 'languages')) ? fs.readdirSync(path.join(SITE, 'languages')) : [];
for (const file of languages.sort()) {
  const size = gzipped(path.join('languages', file));
  console.log(`language ${path.basename(file, '.cat')}: ${(size / 1024).toFixed(1)} KiB after gzip`);
}

const browser = await launchBrowser();
const server = await serve({ '/': SITE });
const times = [];
for (let load = 0; load < LOADS; ++load) {
  const { page, context } = await openPage(browser, server.url('/index.html?program=acmodule&adapter=vga&start'));
  await waitForProgram(page);
  times.push(await page.evaluate(() => window.webCourse.firstWaitMs));
  await context.close();
}
await browser.close();
await server.close();
times.sort((a, b) => a - b);
console.log(`first page shown: ${times[Math.floor(LOADS / 2)].toFixed(0)} ms after the page began to load ` +
  `(median of ${LOADS} loads, VGA, fresh browser context each)`);
