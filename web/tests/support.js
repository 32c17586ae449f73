// What the browser tests share: a static server for the site, headless
// Chromium through playwright-core, the page's program as the tests drive
// it, and the native programs' snapshots to compare it with.
//
// The environment names the builds (web/test sets it): ACM_WEB_SITE the
// built site, ACM_WEB_PACKAGE and ACM_WEB_PACKAGE_2004 its SCORM 1.2 and
// SCORM 2004 packages, ACM_NATIVE_BIN the native programs (with list_pages
// and the course description), ACM_WEB_NODE_MODULES the installed node
// packages.  Every walk through the course takes its pages from the page
// graph and the course description, never from a list of its own.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { after, before } from 'node:test';
import { pathToFileURL } from 'node:url';
import zlib from 'node:zlib';

import { cellMemory, launchArgument } from '../site/course.js';
import { parseCourse } from '../site/record.js';

function required(name) {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set (run the tests through web/test)`);
  return value;
}

export const SITE = required('ACM_WEB_SITE');
export const PACKAGE = required('ACM_WEB_PACKAGE');
export const PACKAGE_2004 = required('ACM_WEB_PACKAGE_2004');
export const NATIVE_BIN = required('ACM_NATIVE_BIN');
export const NODE_MODULES = required('ACM_WEB_NODE_MODULES');
const require = createRequire(path.join(NODE_MODULES, '..', 'tests.cjs'));
const { chromium } = require('playwright-core');

export const { LAUNCH_TAG } = await import(pathToFileURL(path.join(SITE, 'build_info.js')).href);

// The course the site was built with, as its start page reads it.
export const COURSE = parseCourse(
  (await import(pathToFileURL(path.join(SITE, 'course_description.js')).href)).COURSE_DESCRIPTION);

// The page graph as the native list_pages prints it: page -> {page, kind,
// next, nextIfWrong, choices, expected}, a quiz's expected answer a mask
// with bit 0 for F1.
export const PAGES = new Map(execFileSync(path.join(NATIVE_BIN, 'list_pages'), { encoding: 'utf8' }).trim().split('\n')
  .map((line) => {
    const [page, kind, next, nextIfWrong, choices, expected] = line.split(' ');
    return [Number(page), { page: Number(page), kind, next: Number(next), nextIfWrong: Number(nextIfWrong),
      choices: Number(choices), expected: Number(expected) }];
  }));

// The page `steps` F10s after a lesson page.
export function pageAfter(page, steps = 1) {
  for (let i = 0; i < steps; ++i) page = PAGES.get(page).next;
  return page;
}

// The lesson page that leads on to `page`.
export function pageBefore(page) {
  for (const row of PAGES.values()) if (row.kind === 'lesson' && row.next === page) return row.page;
  throw new Error(`no lesson page leads to ${page}`);
}

// The first page of the course from which `count` lesson pages follow one
// another, for walks that only page with F10 and F9.
export function lessonRun(count) {
  for (let page = COURSE.first; PAGES.has(page); page = PAGES.get(page).next) {
    let run = 0;
    for (let at = page; run < count && PAGES.get(at)?.kind === 'lesson'; at = PAGES.get(at).next) ++run;
    if (run === count) return page;
  }
  throw new Error(`no ${count} lesson pages in a row`);
}

// The choices of an answer mask, [1, 3] for 5, and the keys that select them.
export const choices = (mask) => [1, 2, 3, 4, 5].filter((choice) => mask & (1 << (choice - 1)));
export const answerKeys = (mask) => choices(mask).map((choice) => `F${choice}`);

// A wrong answer to a quiz: its first choice that is not in the right answer.
export const wrongAnswer = (quiz) => 1 << (choices(~PAGES.get(quiz).expected & 31)[0] - 1);

// The keys of a walk through the course from `from`: F10 on lesson and
// demonstration pages; on a quiz the answer `answer(page)` gives (a mask),
// or the right one when it gives null.  It ends before the page where
// `stop(page)` holds, or once the module is completed.  Returns {keys,
// answers: [[quiz, chosen choices, expected choices]...], at: the page it
// ended before}.
export function walkCourse(from, { answer = () => null, stop = () => false } = {}) {
  const keys = [];
  const answers = [];
  let page = from;
  for (let steps = 0; PAGES.has(page) && !stop(page); ++steps) {
    if (steps > 10 * PAGES.size) throw new Error(`the walk from ${from} does not end`);
    const row = PAGES.get(page);
    if (row.kind !== 'quiz') {
      keys.push('F10');
      page = row.next;
      continue;
    }
    const chosen = answer(page) ?? row.expected;
    keys.push(...answerKeys(chosen), 'F10');
    answers.push([page, choices(chosen), choices(row.expected)]);
    page = chosen === row.expected ? row.next : row.nextIfWrong;
  }
  return { keys, answers, at: page };
}

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.xml': 'application/xml',
};

// A slow link: each response waits `latencyMs`, then every body shares
// `bitsPerSecond`: each response takes the link for one piece at a time,
// and asks for the next piece's turn once the last has gone.
function pacedLink({ latencyMs, bitsPerSecond }) {
  const PIECE = 4096;
  let freeAt = 0;
  const sendFrom = (response, body, at) => {
    if (at >= body.length) {
      response.end();
      return;
    }
    const piece = body.subarray(at, at + PIECE);
    freeAt = Math.max(freeAt, performance.now()) + (piece.length * 8 * 1000) / bitsPerSecond;
    setTimeout(() => {
      response.write(piece);
      sendFrom(response, body, at + PIECE);
    }, freeAt - performance.now());
  };
  return (response, status, headers, body) => setTimeout(() => {
    response.writeHead(status, headers);
    sendFrom(response, body, 0);
  }, latencyMs);
}

// Serves folders under URL prefixes ({'/site/': folder, ...}) on a free port;
// while `down` is set every request is cut off, as by a dropped network.
// `requests` lists the address of every request that came, in order.
// Options: `link` ({latencyMs, bitsPerSecond}) paces the responses as a slow
// link would; with `compressed` a file's brotli or gzip copy beside it is
// sent where the browser takes it, as a server set up for the site does;
// with `revalidate` the browser is told to check every file with the server
// before it uses its own copy (answered "not modified" when it is the same),
// as many servers and LMSs do.
export async function serve(folders, { link = null, compressed = false, revalidate = false } = {}) {
  const state = { down: false };
  const requests = [];
  const pace = link ? pacedLink(link) : (response, status, headers, body) => {
    response.writeHead(status, headers);
    response.end(body);
  };
  const server = http.createServer((request, response) => {
    requests.push(request.url);
    if (state.down) {
      request.socket.destroy();
      return;
    }
    const url = new URL(request.url, 'http://localhost');
    const prefix = Object.keys(folders).find((p) => url.pathname.startsWith(p));
    const file = prefix && path.join(folders[prefix], decodeURIComponent(url.pathname.slice(prefix.length)));
    if (!file || !file.startsWith(folders[prefix]) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404);
      response.end();
      return;
    }
    const headers = { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' };
    const accepted = (request.headers['accept-encoding'] || '').split(',').map((name) => name.trim().split(';')[0]);
    const copy = compressed && [['br', '.br'], ['gzip', '.gz']]
      .find(([encoding, suffix]) => accepted.includes(encoding) && fs.existsSync(file + suffix));
    if (copy) {
      headers['Content-Encoding'] = copy[0];
      headers.Vary = 'Accept-Encoding';
    }
    const sent = copy ? file + copy[1] : file;
    if (revalidate) {
      const { size, mtimeMs } = fs.statSync(sent);
      headers.ETag = `"${size}-${Math.floor(mtimeMs)}"`;
      headers['Cache-Control'] = 'no-cache';
      if (request.headers['if-none-match'] === headers.ETag) {
        pace(response, 304, headers, Buffer.alloc(0));
        return;
      }
    }
    pace(response, 200, headers, fs.readFileSync(sent));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: (route) => `http://127.0.0.1:${server.address().port}${route}`,
    requests,
    setDown: (down) => { state.down = down; },
    close: () => new Promise((resolve) => {
      server.close(resolve);
      server.closeAllConnections();
    }),
  };
}

// The chromium on PATH.
function chromiumPath() {
  for (const folder of (process.env.PATH || '').split(path.delimiter)) {
    const candidate = path.join(folder, 'chromium');
    if (folder && fs.existsSync(candidate)) return candidate;
  }
  throw new Error('no chromium on PATH');
}

export function launchBrowser() {
  return chromium.launch({ executablePath: chromiumPath() });
}

// One browser and one server for the tests of a file: started before them,
// closed after them, and on the returned object ({browser, server}) while
// they run.  `folders` are served as serve() takes them, the site at the
// root by default; a function gives them once the hooks before this one
// have run (a package they unpacked, say).
export function useBrowserAndServer(folders = { '/': SITE }) {
  const shared = { browser: null, server: null };
  before(async () => {
    shared.browser = await launchBrowser();
    shared.server = await serve(typeof folders === 'function' ? folders() : folders);
  });
  after(async () => {
    await shared.browser.close();
    await shared.server.close();
  });
  return shared;
}

// A page of a fresh browser context at `url`, with `storage` in the site's
// local storage first; errors thrown in the page are collected.  The site's
// service worker is kept out, so that every request reaches the server (and
// a test's routes) as on a first visit.
export async function openPage(browser, url, storage = {}, options = {}) {
  const context = await browser.newContext({ serviceWorkers: 'block', ...options });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  if (Object.keys(storage).length) {
    await page.goto(new URL('index.html', url).href);
    await page.evaluate((items) => {
      for (const [key, value] of Object.entries(items)) localStorage.setItem(key, value);
    }, storage);
  }
  await page.goto(url);
  return { page, context, errors };
}

// The functions below take the page, or the frame the site runs in.

export async function waits(target) {
  return target.evaluate(() => window.webCourse.waits);
}

export async function waitForProgram(target, count = 1) {
  await target.waitForFunction((n) => window.webCourse && window.webCourse.running() && window.webCourse.waits >= n,
    count);
}

export async function waitForEnd(target) {
  await target.waitForFunction(() => !window.webCourse.running() && window.webCourse.lastEnd !== null);
  return target.evaluate(() => window.webCourse.lastEnd);
}

// Presses one key and waits until the program waits for the next one (or ends).
export async function press(page, key, frame = page) {
  const before = await waits(frame);
  await page.keyboard.press(key);
  await frame.waitForFunction(
    (n) => !window.webCourse.running() || window.webCourse.waits > n, before);
}

export async function pressAll(page, keys, frame = page) {
  for (const key of keys) await press(page, key, frame);
}

// Typed text, a key at a time, each awaited as press() does.
export async function type(page, text, frame = page) {
  for (const character of text) await press(page, character === '\n' ? 'Enter' : character, frame);
}

// The live region's blocks (or those of `region`, such as the large text)
// as lines: the heading, each paragraph, each choice, and each row of a
// table with its cells joined by "; ".
export async function screenText(frame, region = '#screen-text') {
  return frame.evaluate((region) =>
    Array.from(document.querySelectorAll(`${region} :is(h2, p, li, tr)`), (block) =>
      (block.tagName === 'TR' ? Array.from(block.cells, (cell) => cell.textContent).join('; ') : block.textContent)),
  region);
}

// The page number of acmodule's screen as its description heads it (the
// heading's name, the same in every language), or null.
export async function shownPage(frame) {
  const name = await frame.evaluate(() => document.querySelector('#screen-text h2')?.dataset.screen || '');
  const match = /^page (\d+)$/.exec(name);
  return match ? Number(match[1]) : null;
}

// The palette indices on the page's screen now.
export async function webFrame(frame) {
  const shot = await frame.evaluate(() => {
    const f = window.webCourse.frame();
    let binary = '';
    for (let i = 0; i < f.indices.length; i += 8192) binary += String.fromCharCode(...f.indices.subarray(i, i + 8192));
    return { width: f.width, height: f.height, data: btoa(binary) };
  });
  return { width: shot.width, height: shot.height, indices: Buffer.from(shot.data, 'base64') };
}

// A PNG: indexed as the snapshots are written, 1, 2, 4 or 8 bits a pixel
// with the rows packed from the high bits ({width, height, indices,
// palette}), or 8-bit RGB or RGBA as screenshots are ({width, height});
// rgb, three bytes a pixel, is given for all of them.
export function decodePng(bytes) {
  let at = 8;
  let width = 0;
  let height = 0;
  let depth = 8;
  let type = 0;
  let palette = [];
  const data = [];
  while (at < bytes.length) {
    const length = bytes.readUInt32BE(at);
    const chunk = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (chunk === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      depth = body[8];
      type = body[9];
      const known = type === 3 ? [1, 2, 4, 8].includes(depth) : [2, 6].includes(type) && depth === 8;
      if (!known || body[12] !== 0) throw new Error('not a PNG this reads');
    }
    if (chunk === 'PLTE') palette = Array.from({ length: length / 3 }, (_, i) => body.subarray(3 * i, 3 * i + 3));
    if (chunk === 'IDAT') data.push(body);
    at += 12 + length;
  }
  // Filters work on bytes, against the byte of the pixel before (or the
  // byte before, below a byte a pixel).
  const step = { 2: 3, 3: 1, 6: 4 }[type];
  const stride = type === 3 ? Math.ceil((width * depth) / 8) : width * step;
  const raw = zlib.inflateSync(Buffer.concat(data));
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    for (let x = 0; x < stride; ++x) {
      const value = raw[y * (stride + 1) + 1 + x];
      const left = x >= step ? rows[y * stride + x - step] : 0;
      const up = y > 0 ? rows[(y - 1) * stride + x] : 0;
      const corner = x >= step && y > 0 ? rows[(y - 1) * stride + x - step] : 0;
      const paeth = () => {
        const p = left + up - corner;
        const [a, b, c] = [Math.abs(p - left), Math.abs(p - up), Math.abs(p - corner)];
        return a <= b && a <= c ? left : b <= c ? up : corner;
      };
      const predicted = [0, left, up, (left + up) >> 1, filter === 4 ? paeth() : 0][filter];
      rows[y * stride + x] = (value + predicted) & 255;
    }
  }
  const rgb = Buffer.alloc(width * height * 3);
  if (type !== 3) {
    for (let p = 0; p < width * height; ++p) rgb.set(rows.subarray(p * step, p * step + 3), 3 * p);
    return { width, height, rgb };
  }
  const indices = Buffer.alloc(width * height);
  const perByte = 8 / depth;
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      const byte = rows[y * stride + Math.floor(x / perByte)];
      const shift = 8 - depth * (1 + (x % perByte));
      const index = (byte >> shift) & ((1 << depth) - 1);
      indices[y * width + x] = index;
      if (palette[index]) rgb.set(palette[index], 3 * (y * width + x));
    }
  }
  return { width, height, indices, palette, rgb };
}

// Runs a native program headless with a key script and returns its
// snapshots in order; acmodule starts on `startPage`.
export function nativeSnapshots(program, { adapter, keys, startPage = null }) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), `web-native-${program}-`));
  const args = ['--headless', `--adapter=${adapter}`, `--snapshot=${folder}`, `--keys=${keys}`];
  if (program === 'acmodule') {
    fs.writeFileSync(path.join(folder, 'PROGRESS.CEL'), cellMemory(startPage));
    args.push(launchArgument(LAUNCH_TAG));
  }
  execFileSync(path.join(NATIVE_BIN, program), args, { cwd: folder, stdio: 'ignore' });
  const shots = fs.readdirSync(folder).filter((name) => name.endsWith('.png')).sort()
    .map((name) => decodePng(fs.readFileSync(path.join(folder, name))));
  fs.rmSync(folder, { recursive: true, force: true });
  return shots;
}

// Where two frames first differ, or null when they are the same.
export function firstDifference(web, native) {
  if (web.width !== native.width || web.height !== native.height)
    return `size ${web.width} x ${web.height}, natively ${native.width} x ${native.height}`;
  for (let i = 0; i < web.indices.length; ++i) {
    if (web.indices[i] !== native.indices[i]) {
      const x = i % web.width;
      const y = Math.floor(i / web.width);
      return `pixel ${x}, ${y} is ${web.indices[i]}, natively ${native.indices[i]}`;
    }
  }
  return null;
}

// What a screen reader is given of the element at `selector` (in the page,
// not in a frame): Chromium's own accessibility tree below it, as lines. A
// heading reads "heading 2: Page 140", a paragraph its text, a list
// "list: NAME" and then "item: TEXT" for each item, a table "table" and then
// "head: a | b" or "row: a | b" for each row.  What the tree leaves out
// (hidden, or only for show) is not read.
export async function spoken(page, selector) {
  const cdp = await page.context().newCDPSession(page);
  try {
    const { root } = await cdp.send('DOM.getDocument', { depth: 0 });
    const { nodeId } = await cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector });
    const { node } = await cdp.send('DOM.describeNode', { nodeId });
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    const byId = new Map(nodes.map((n) => [n.nodeId, n]));
    const top = nodes.find((n) => n.backendDOMNodeId === node.backendNodeId);
    if (!top) throw new Error(`${selector} is not in the accessibility tree`);
    const role = (n) => (n.role ? n.role.value : '');
    const name = (n) => (n.name ? String(n.name.value) : '');
    const kids = (n) => (n.childIds || []).map((id) => byId.get(id)).filter(Boolean);
    const text = (n) => {
      if (n.ignored) return kids(n).map(text).join('');
      if (role(n) === 'StaticText') return name(n);
      return kids(n).map(text).join('');
    };
    const lines = [];
    const read = (n) => {
      if (n.ignored) {
        kids(n).forEach(read);
        return;
      }
      const level = (n.properties || []).find((p) => p.name === 'level');
      switch (role(n)) {
        case 'heading': lines.push(`heading ${level ? level.value.value : ''}: ${name(n) || text(n)}`); return;
        case 'paragraph': case 'StaticText': lines.push(text(n)); return;
        case 'list': lines.push(`list: ${name(n)}`); kids(n).forEach(read); return;
        case 'listitem': lines.push(`item: ${text(n)}`); return;
        case 'table': lines.push('table'); kids(n).forEach(read); return;
        case 'row': {
          const cells = kids(n).filter((c) => !c.ignored);
          const head = cells.length > 0 && cells.every((c) => role(c) === 'columnheader');
          lines.push(`${head ? 'head' : 'row'}: ${cells.map((c) => name(c) || text(c)).join(' | ')}`);
          return;
        }
        default: kids(n).forEach(read);
      }
    };
    kids(top).forEach(read);
    return lines.filter((line) => line !== '');
  } finally {
    await cdp.detach();
  }
}
