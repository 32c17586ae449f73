// A quiz's words read from the program's description of its screen, and
// the names SCORM 2004 gives its choices and its question.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { choiceIdentifier, quizDescription, quizWords } from '../site/quiz_text.js';

const line = (...fields) => fields.join('\t');
const choice = (key, text, marked, words = `Choice ${key}: ${text} (${marked ? 'marked' : 'not marked'})`) =>
  line('choice', words, key, marked ? 'marked' : 'not marked', text, `${key}: ${text}`, 'Choices');

// Quiz 700 as acmodule describes it once F2 is marked.
const QUIZ_700 = [
  line('heading', 'Page 700', 'page 700'),
  line('paragraph', 'Which of the following characteristics apply to pink noise?'),
  choice('F1', 'There is equal energy at each frequency', false),
  choice('F2', 'There is equal energy in each octave band', true),
  choice('F3', 'There is more energy at high frequencies', false),
  choice('F4', 'Pink noise is similar to white noise', false),
  line('paragraph', 'Select your answer(s), then press F10...'),
];

test('the question is the paragraphs before the choices, each choice its words without its mark', () => {
  assert.deepEqual(quizWords(QUIZ_700, 700), {
    question: 'Which of the following characteristics apply to pink noise?',
    choices: ['There is equal energy at each frequency', 'There is equal energy in each octave band',
      'There is more energy at high frequencies', 'Pink noise is similar to white noise'],
  });
  assert.equal(quizWords(QUIZ_700, 710), null, 'the description of another page');
  assert.equal(quizWords([line('heading', 'Page 140', 'page 140'), line('paragraph', 'A lesson page.'),
    line('picture', 'Picture: A resistor.', 'A resistor.'), line('paragraph', 'F10 Continues...')], 140), null,
  'no choices');
  assert.deepEqual(quizWords([line('heading', 'Page 320', 'page 320'), line('paragraph', 'What is  the'),
    line('picture', 'Picture: A capacitor.', 'A capacitor.'), line('paragraph', 'impedance?'),
    choice('F1', ' 0.003 ohms', false), choice('F3', '3.18 ohms', false), line('paragraph', 'A refusal after the choices')],
  320), { question: 'What is the impedance?', choices: ['0.003 ohms', '', '3.18 ohms'] },
  'paragraphs joined and blanks squeezed, pictures left out, a missing key empty');
});

test('a German quiz is found by its page and read in German words', () => {
  assert.deepEqual(quizWords([line('heading', 'Seite 320', 'page 320'), line('paragraph', 'Wie groß ist die Impedanz?'),
    line('picture', 'Bild: Ein Kondensator.', 'Ein Kondensator.'),
    choice('F2', '0,31 Ohm', true, 'Antwort F2: 0,31 Ohm (angekreuzt)')], 320),
  { question: 'Wie groß ist die Impedanz?', choices: ['', '0,31 Ohm'] });
  assert.equal(quizWords([line('paragraph', 'Page 320'), choice('F1', '3 ohms', false)], 320), null,
    'a first line that only reads like the heading');
});

test('a choice is named by its key and its first words, a description by the topic and the question', () => {
  const names = [
    [3, '3.18 ohms', 'F3-3.18-ohms'],
    [2, 'There is equal energy in each octave band', 'F2-there-is-equal-energy-in-each-octave-band'],
    [1, 'The signal (mostly) dies out.', 'F1-the-signal-mostly-dies-out'],
    [5, '', 'F5'],
    [4, 'Zc = 1 / (2 x Pi x f x C), as the formula at the top of the page gives it for the capacitor',
      'F4-zc-1-2-x-pi-x-f-x-c-as-the-formula-at-the-top-of-the-page'],
  ];
  for (const [choice, text, name] of names) {
    assert.equal(choiceIdentifier(choice, text), name, text);
    assert.match(name, /^[\w.-]{1,64}$/, 'a short identifier as SCORM 2004 takes it');
  }
  assert.equal(quizDescription('harmonics', 'What frequency is the 4th harmonic of 1200 hz?'),
    'harmonics: What frequency is the 4th harmonic of 1200 hz?');
  assert.equal(quizDescription('harmonics'), 'harmonics');
  const long = quizDescription('harmonics', 'word '.repeat(80).trim());
  assert.ok(long.length <= 250 && long.endsWith('word…'), `${long.length}: ${long.slice(-12)}`);
});
