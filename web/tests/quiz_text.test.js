// A quiz's words read from the program's description of its screen, and
// the names SCORM 2004 gives its choices and its question.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { choiceIdentifier, quizDescription, quizWords } from '../site/quiz_text.js';

// Quiz 700 as acmodule describes it once F2 is marked.
const QUIZ_700 = [
  'Page 700',
  'Which of the following characteristics apply to pink noise?',
  'Choice F1: There is equal energy at each frequency (not marked)',
  'Choice F2: There is equal energy in each octave band (marked)',
  'Choice F3: There is more energy at high frequencies (not marked)',
  'Choice F4: Pink noise is similar to white noise (not marked)',
  'Select your answer(s), then press F10...',
];

test('the question is the paragraphs before the choices, each choice its words without its mark', () => {
  assert.deepEqual(quizWords(QUIZ_700, 700), {
    question: 'Which of the following characteristics apply to pink noise?',
    choices: ['There is equal energy at each frequency', 'There is equal energy in each octave band',
      'There is more energy at high frequencies', 'Pink noise is similar to white noise'],
  });
  assert.equal(quizWords(QUIZ_700, 710), null, 'the description of another page');
  assert.equal(quizWords(['Page 140', 'A lesson page.', 'Picture: A resistor.', 'F10 Continues...'], 140), null,
    'no choices');
  assert.deepEqual(quizWords(['Page 320', 'What is  the', 'Picture: A capacitor.', 'impedance?',
    'Choice F1:  0.003 ohms (not marked)', 'Choice F3: 3.18 ohms (not marked)', 'A refusal after the choices'], 320),
  { question: 'What is the impedance?', choices: ['0.003 ohms', '', '3.18 ohms'] },
  'paragraphs joined and blanks squeezed, pictures left out, a missing key empty');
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
