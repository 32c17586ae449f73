// The live region's reading of the screen, from trace lines as the programs
// write them.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { QUIZ_PROMPT, ScreenText, parseTraceLine } from '../site/screen_text.js';

const read = (lines, textScreen = null) => {
  const screen = new ScreenText();
  for (const line of lines) screen.take(line);
  return screen.lines(textScreen);
};

test('trace lines are read with their quoting undone, other events are skipped', () => {
  const cases = [
    ['text 109 127 "  Welcome"', { event: 'text', numbers: [109, 127], text: '  Welcome' }],
    ['text -3 0 "say \\"hi\\" \\\\ bye"', { event: 'text', numbers: [-3, 0], text: 'say "hi" \\ bye' }],
    ['cells 1 65 "OKU Page #   10"', { event: 'cells', numbers: [1, 65], text: 'OKU Page #   10' }],
    ['page 140', { event: 'page', numbers: [140, 0], text: '' }],
    ['mode 18 640 480', { event: 'mode', numbers: [18, 0], text: '' }],
    ['key F10', null],
    ['font "t\'tms rmn\'h16w9b" 16', null],
    ['text 1 2 "unclosed', null],
  ];
  for (const [line, expected] of cases) assert.deepEqual(parseTraceLine(line), expected, line);
});

test('a lesson page reads as its text block, its picture labels and the status row', () => {
  assert.deepEqual(read([
    'mode 18 640 480',
    'page 40',
    'cells 1 1 "                                                           "',
    'text 109 87 "  Start with the part you already know.  A resistor of"',
    'text 109 106 "100 ohms opposes a current with 100 ohms, whether that"',
    'text 239 383 "Resistance does NOT"',
    'text 239 407 "depend on frequency"',
    'text 239 407 ""',
    'cells 1 1 ">> F10 Continues...ESC Halts..."',
    'cells 1 65 "OKU Page #   40"',
  ]), [
    'Start with the part you already know. A resistor of',
    '100 ohms opposes a current with 100 ohms, whether that',
    'Resistance does NOT',
    'depend on frequency',
    '>> F10 Continues...ESC Halts... OKU Page # 40',
  ]);
});

const QUESTION = [
  'page 320',
  'text 79 79 "What is the impedance?"',
  'text 119 239 "0.003 ohms"',
  'text 119 271 "0.31 ohms"',
  'text 79 239 "F1"',
  'text 79 271 "F2"',
  `cells 1 1 "${QUIZ_PROMPT}"`,
];

test('pieces at one height join left to right; a redrawn key label toggles only during a question', () => {
  const cases = [
    { why: 'nothing selected', more: [], expected: ['F1 0.003 ohms', 'F2 0.31 ohms'] },
    { why: 'F2 selected', more: ['text 79 271 "F2"'], expected: ['F1 0.003 ohms', 'F2 (selected) 0.31 ohms'] },
    { why: 'F2 selected and deselected', more: ['text 79 271 "F2"', 'text 79 271 "F2"'],
      expected: ['F1 0.003 ohms', 'F2 0.31 ohms'] },
    { why: 'a choice drawn again is no selection', more: ['text 119 239 "0.003 ohms"'],
      expected: ['F1 0.003 ohms', 'F2 0.31 ohms'] },
  ];
  for (const { why, more, expected } of cases)
    assert.deepEqual(read([...QUESTION, ...more]).slice(1, 3), expected, why);

  // Without the prompt (a demonstration) the same label drawn twice stays a label.
  assert.deepEqual(read(['page 396', 'text 79 239 "F1"', 'text 79 239 "F1"']), ['F1']);
});

test('text drawn again in its place replaces the old; a page keeps the cells, a mode clears all', () => {
  assert.deepEqual(read(['page 399', 'text 395 267 "0.0"', 'text 395 267 "0.0"', 'text 395 267 "2.4"']), ['2.4']);
  assert.deepEqual(read(['cells 1 1 "Frequency =  2000 Hz "', 'text 10 10 "old page"', 'page 400']),
    ['Frequency = 2000 Hz']);
  assert.deepEqual(read(['cells 1 1 "status"', 'text 10 10 "old"', 'mode 16 640 350']), []);
});

test('cells overwrite their part of a row and are clipped to the screen', () => {
  const cases = [
    [['cells 1 1 ">> F10 Continues...ESC Halts..."', 'cells 1 1 "Select"'], ['Select Continues...ESC Halts...']],
    [['cells 2 78 "abcdef"'], ['abc']],
    [['cells 26 1 "below the screen"', 'cells 1 81 "right of it"', 'cells 0 1 "above"'], []],
  ];
  for (const [lines, expected] of cases) assert.deepEqual(read(lines), expected, lines.join(' / '));
});

test('a text mode is read from its screen, one line a row, blank rows left out', () => {
  const screen = '    FREQUENCY SYNTHESIS PROGRAM\n\n    SINE#   FREQUENCY\n       1     440\n\n';
  assert.deepEqual(read(['text 1 1 "ignored in a text mode"'], screen),
    ['FREQUENCY SYNTHESIS PROGRAM', 'SINE# FREQUENCY', '1 440']);
});
