// The two SCORM packages: the same site as one SCO, with a manifest that
// validates against the schema files the package carries; and the site's
// compressed copies, which a server sends and the packages leave out.
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import zlib from 'node:zlib';

import { PACKAGE, PACKAGE_2004, SITE } from './support.js';

const SCORM = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', 'scorm');
const PACKAGES = [
  { name: 'SCORM 1.2', zip: PACKAGE, version: '1.2', scormType: 'adlcp:scormtype', template: 'imsmanifest.xml.in',
    mastery: '<adlcp:masteryscore>80</adlcp:masteryscore>' },
  { name: 'SCORM 2004', zip: PACKAGE_2004, version: '2004 4th Edition', scormType: 'adlcp:scormType',
    template: 'imsmanifest-2004.xml.in', mastery: '<imsss:minNormalizedMeasure>0.8</imsss:minNormalizedMeasure>' },
];

let work;

before(() => {
  work = fs.mkdtempSync(path.join(os.tmpdir(), 'web-packages-'));
  for (const [i, item] of PACKAGES.entries()) {
    item.folder = path.join(work, String(i));
    execFileSync('unzip', ['-q', item.zip, '-d', item.folder]);
    item.manifest = fs.readFileSync(path.join(item.folder, 'imsmanifest.xml'), 'utf8');
  }
});

after(() => fs.rmSync(work, { recursive: true, force: true }));

const filesIn = (folder) => execFileSync('find', ['.', '-type', 'f'], { cwd: folder })
  .toString().trim().split('\n').map((file) => file.replace(/^\.\//, '')).sort();

// Validates `manifest` in the package's folder against every schema its
// xsi:schemaLocation names, imported by a schema made for the purpose.
function validate(item, manifest) {
  const locations = /xsi:schemaLocation="([^"]*)"/.exec(manifest)[1].trim().split(/\s+/);
  const imports = [];
  for (let i = 0; i < locations.length; i += 2) {
    assert.ok(fs.existsSync(path.join(item.folder, locations[i + 1])), `${item.name}: ${locations[i + 1]} in the package`);
    imports.push(`<xs:import namespace="${locations[i]}" schemaLocation="${locations[i + 1]}"/>`);
  }
  const all = path.join(item.folder, 'all-schemas.xsd');
  fs.writeFileSync(all, `<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">${imports.join('')}</xs:schema>`);
  const checked = path.join(item.folder, 'checked.xml');
  fs.writeFileSync(checked, manifest);
  const result = spawnSync('xmllint', ['--noout', '--schema', all, checked], { encoding: 'utf8' });
  fs.rmSync(all);
  fs.rmSync(checked);
  return result;
}

const COPY = /\.(gz|br)$/;

test('each manifest names the site as one SCO and lists every file of the site', () => {
  const site = filesIn(SITE).filter((file) => !COPY.test(file));
  for (const item of PACKAGES) {
    assert.ok(item.manifest.includes(`<schemaversion>${item.version}</schemaversion>`), item.name);
    assert.match(item.manifest, new RegExp(`<resource [^>]*${item.scormType}="sco" href="index\\.html"`), item.name);
    const listed = [...item.manifest.matchAll(/<file href="([^"]+)"\/>/g)].map((m) => m[1]).sort();
    assert.deepEqual(listed, site, item.name);
    const schemas = filesIn(item.folder).filter((file) => !site.includes(file) && file !== 'imsmanifest.xml');
    assert.ok(schemas.length > 0 && schemas.every((file) => /^[^/]+\.(xsd|dtd)$/.test(file)), `${item.name}: ${schemas}`);
    for (const needed of ['index.html', 'acmodule.js', 'acmodule.wasm', 'tonweave.js', 'tonweave.wasm'])
      assert.ok(listed.includes(needed), `${item.name}: ${needed}`);
  }
});

test('each manifest validates against the schema files in its package, and a damaged one does not', () => {
  for (const item of PACKAGES) {
    const good = validate(item, item.manifest);
    assert.equal(good.status, 0, `${item.name}: ${good.stderr}`);
    const damaged = validate(item, item.manifest.replace(`${item.scormType}="sco"`, `${item.scormType}="lesson"`));
    assert.notEqual(damaged.status, 0, `${item.name}: a resource of an unknown kind`);
    assert.match(damaged.stderr, /scorm[tT]ype/, item.name);
  }
});

test('a mastery score goes into each manifest, which still validates', () => {
  const site = path.join(work, 'tiny-site');
  fs.mkdirSync(site);
  fs.writeFileSync(path.join(site, 'index.html'), '<!doctype html><title>x</title>');
  for (const item of PACKAGES) {
    const schemas = path.join(work, `schemas-${item.version}`);
    fs.mkdirSync(schemas);
    for (const file of filesIn(item.folder).filter((name) => /\.(xsd|dtd)$/.test(name)))
      fs.copyFileSync(path.join(item.folder, file), path.join(schemas, file));
    const make = (mastery) => spawnSync(path.join(SCORM, 'make_package'), [site, path.join(SCORM, item.template),
      schemas, '1.0', path.join(work, 'tiny.zip'), mastery], { encoding: 'utf8' });
    assert.equal(make('80').status, 0, item.name);
    const manifest = execFileSync('unzip', ['-p', path.join(work, 'tiny.zip'), 'imsmanifest.xml']).toString();
    assert.ok(manifest.includes(item.mastery), `${item.name}: ${manifest}`);
    assert.ok(!item.manifest.includes(item.mastery), `${item.name}: none by default`);
    const checked = validate(item, manifest);
    assert.equal(checked.status, 0, `${item.name}: ${checked.stderr}`);
    const refused = make('101');
    assert.notEqual(refused.status, 0, item.name);
    assert.match(refused.stderr, /a whole number from 0 to 100/, item.name);
  }
});

test('the SCORM 2004 manifest leaves completion and success to the module and judges no score before the end', () => {
  const item = PACKAGES[1];
  const sequencing = /<imsss:sequencing>([\s\S]*)<\/imsss:sequencing>/.exec(item.manifest);
  assert.ok(sequencing, 'the module has sequencing data');
  assert.match(sequencing[1], /<imsss:deliveryControls completionSetByContent="true" objectiveSetByContent="true"\/>/);
  assert.match(sequencing[1], /<adlseq:rollupConsiderations measureSatisfactionIfActive="false"\/>/);
  assert.ok(!sequencing[1].includes('primaryObjective'), 'without a passing score, no objective to pass');
  const damaged = validate(item, item.manifest.replace('measureSatisfactionIfActive="false"', 'measureSatisfactionIfActive="later"'));
  assert.notEqual(damaged.status, 0, 'the schema checks the sequencing data');
  assert.match(damaged.stderr, /measureSatisfactionIfActive/);
});

test('beside each page, script, style sheet and program the site has a brotli and a gzip copy of it', () => {
  const files = filesIn(SITE);
  const compressed = files.filter((file) => /\.(wasm|js|html|css|svg)$/.test(file));
  for (const needed of ['index.html', 'start.js', 'style.css', 'acmodule.wasm', 'tonweave.js', 'service_worker.js'])
    assert.ok(compressed.includes(needed), needed);
  for (const file of compressed) {
    const bytes = fs.readFileSync(path.join(SITE, file));
    const brotli = fs.readFileSync(path.join(SITE, `${file}.br`));
    const gzip = fs.readFileSync(path.join(SITE, `${file}.gz`));
    assert.ok(zlib.brotliDecompressSync(brotli).equals(bytes), `${file}.br`);
    assert.ok(zlib.gunzipSync(gzip).equals(bytes), `${file}.gz`);
    if (bytes.length > 4096) assert.ok(brotli.length < gzip.length, `${file}: brotli ${brotli.length}, gzip ${gzip.length}`);
  }
  assert.deepEqual(files.filter((file) => COPY.test(file)).sort(),
    compressed.flatMap((file) => [`${file}.br`, `${file}.gz`]).sort(), 'no other copies');
});
