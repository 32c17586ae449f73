// The program's description of its screen read as the blocks the live
// region shows: a heading, paragraphs, a quiz's choices, a table.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { describedBlocks } from '../site/description.js';

test('the first line heads the screen; choices gather into one list, rows under their table', () => {
  assert.deepEqual(describedBlocks([
    'Page 320',
    'What is the impedance of a 50 microfarad capacitor at 1000 Hz?',
    'Choice F1: 0.003 ohms (not marked)',
    'Choice F2: 0.31 ohms (marked)',
    'Select your answer(s), then press F10.',
  ]), [
    { kind: 'heading', text: 'Page 320' },
    { kind: 'paragraph', text: 'What is the impedance of a 50 microfarad capacitor at 1000 Hz?' },
    { kind: 'choices', items: ['F1: 0.003 ohms, not marked', 'F2: 0.31 ohms, marked'] },
    { kind: 'paragraph', text: 'Select your answer(s), then press F10.' },
  ]);

  assert.deepEqual(describedBlocks([
    'tonweave: the table of waves',
    'Table: entry; frequency; amplitude; phase',
    'Row: 1; 440 Hz; 5; 0 degrees',
    'Row: 2; 880 Hz; 2.5; 90 degrees',
    'Entries 3 to 10 are empty.',
    'Row: 3; not a row of the table above',
  ]), [
    { kind: 'heading', text: 'tonweave: the table of waves' },
    { kind: 'table', head: ['entry', 'frequency', 'amplitude', 'phase'],
      rows: [['1', '440 Hz', '5', '0 degrees'], ['2', '880 Hz', '2.5', '90 degrees']] },
    { kind: 'paragraph', text: 'Entries 3 to 10 are empty.' },
    { kind: 'paragraph', text: 'Row: 3; not a row of the table above' },
  ]);

  assert.deepEqual(describedBlocks(['tonweave: the table of waves', 'Table: entry; frequency', 'All ten entries are empty.']),
    [{ kind: 'heading', text: 'tonweave: the table of waves' }, { kind: 'paragraph', text: 'All ten entries are empty.' }],
    'a table with no rows is not said');
});

test('a line that only looks like a choice or a heading stays a paragraph', () => {
  const cases = [
    ['Choice F6: beyond the keys (marked)', 'a key no quiz has'],
    ['Choice F1: no state given', 'no mark'],
    ['Picture: A source E drives a 4-ohm resistor.', 'a picture is a paragraph'],
    ['Page 140', 'a heading after the first line'],
  ];
  for (const [line, why] of cases)
    assert.deepEqual(describedBlocks(['Page 1', line])[1], { kind: 'paragraph', text: line }, why);
});
