// The program's description of its screen read as the blocks the live
// region shows: a heading, paragraphs, a quiz's choices, a table.  The
// lines' kinds and parts are the same in every language; their words are
// the language's.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { describedBlocks, parseChoice } from '../site/description.js';

const line = (...fields) => fields.join('\t');

test('the first line heads the screen; choices gather into one list, rows under their table', () => {
  assert.deepEqual(describedBlocks([
    line('heading', 'Page 320', 'page 320'),
    line('paragraph', 'What is the impedance of a 50 microfarad capacitor at 1000 Hz?'),
    line('choice', 'Choice F1: 0.003 ohms (not marked)', 'F1', 'not marked', '0.003 ohms', 'F1: 0.003 ohms, not marked', 'Choices'),
    line('choice', 'Choice F2: 0.31 ohms (marked)', 'F2', 'marked', '0.31 ohms', 'F2: 0.31 ohms, marked', 'Choices'),
    line('paragraph', 'Select your answer(s), then press F10.'),
  ]), [
    { kind: 'heading', text: 'Page 320', name: 'page 320' },
    { kind: 'paragraph', text: 'What is the impedance of a 50 microfarad capacitor at 1000 Hz?' },
    { kind: 'choices', label: 'Choices', items: ['F1: 0.003 ohms, not marked', 'F2: 0.31 ohms, marked'] },
    { kind: 'paragraph', text: 'Select your answer(s), then press F10.' },
  ]);

  assert.deepEqual(describedBlocks([
    line('heading', 'tonweave: the table of waves', 'tonweave table'),
    line('table', 'Table: entry; frequency; amplitude; phase', 'entry', 'frequency', 'amplitude', 'phase'),
    line('row', 'Row: 1; 440 Hz; 5; 0 degrees', '1', '440 Hz', '5', '0 degrees'),
    line('row', 'Row: 2; 880 Hz; 2.5; 90 degrees', '2', '880 Hz', '2.5', '90 degrees'),
    line('paragraph', 'Entries 3 to 10 are empty.'),
    line('row', 'Row: 3; not a row of the table above', '3', 'not a row of the table above'),
  ]), [
    { kind: 'heading', text: 'tonweave: the table of waves', name: 'tonweave table' },
    { kind: 'table', head: ['entry', 'frequency', 'amplitude', 'phase'],
      rows: [['1', '440 Hz', '5', '0 degrees'], ['2', '880 Hz', '2.5', '90 degrees']] },
    { kind: 'paragraph', text: 'Entries 3 to 10 are empty.' },
    { kind: 'paragraph', text: 'Row: 3; not a row of the table above' },
  ]);

  assert.deepEqual(describedBlocks([line('heading', 'tonweave: the table of waves', 'tonweave table'),
    line('table', 'Table: entry; frequency', 'entry', 'frequency'), line('paragraph', 'All ten entries are empty.')]),
  [{ kind: 'heading', text: 'tonweave: the table of waves', name: 'tonweave table' },
    { kind: 'paragraph', text: 'All ten entries are empty.' }],
  'a table with no rows is not said');
});

// The structure comes from the kinds, not from the words: German words give
// the same blocks as English ones.
test('a German description gives the same blocks in German words', () => {
  assert.deepEqual(describedBlocks([
    line('heading', 'Seite 320', 'page 320'),
    line('picture', 'Bild: Ein Kondensator.', 'Ein Kondensator.'),
    line('choice', 'Antwort F2: 0,31 Ohm (angekreuzt)', 'F2', 'marked', '0,31 Ohm', 'F2: 0,31 Ohm, angekreuzt',
      'Antwortmöglichkeiten'),
  ]), [
    { kind: 'heading', text: 'Seite 320', name: 'page 320' },
    { kind: 'paragraph', text: 'Bild: Ein Kondensator.' },
    { kind: 'choices', label: 'Antwortmöglichkeiten', items: ['F2: 0,31 Ohm, angekreuzt'] },
  ]);
  assert.deepEqual(parseChoice(line('choice', 'Opción F5: 314 ohmios (sin marcar)', 'F5', 'not marked', '314 ohmios',
    'F5: 314 ohmios, sin marcar', 'Opciones')),
  { key: 'F5', text: '314 ohmios', marked: false, item: 'F5: 314 ohmios, sin marcar', list: 'Opciones' });
});

test('a line of no known kind, or without the parts its kind needs, stays a paragraph', () => {
  const whole = (text) => [text, text];
  const cases = [
    [...whole(line('choice', 'Choice F6: beyond (marked)', 'F6', 'marked', 'beyond', 'F6: beyond', 'Choices')),
      'a key no quiz has'],
    [...whole(line('choice', 'Choice F1: no state', 'F1', 'chosen', 'no state', 'F1: no state', 'Choices')), 'no mark'],
    [...whole(line('choice', 'Choice F1: too few parts', 'F1', 'marked')), 'too few parts'],
    [...whole('Choice F2: 0.31 ohms (marked)'), 'a line without a kind, as the English once read'],
    [...whole(line('caption', 'a kind the page does not know')), 'an unknown kind'],
    [line('heading', 'Page 140', 'page 140'), 'Page 140', 'a heading after the first line: its words'],
  ];
  for (const [text, words, why] of cases)
    assert.deepEqual(describedBlocks([line('heading', 'Page 1', 'page 1'), text])[1], { kind: 'paragraph', text: words },
      why);
});
