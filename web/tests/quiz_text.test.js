// A quiz's words read from the program's trace, and the names SCORM 2004
// gives its choices and its question.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { QuizText, choiceIdentifier, quizDescription } from '../site/quiz_text.js';

const read = (lines) => {
  const text = new QuizText();
  for (const line of lines) text.take(line);
  return text.words();
};

// Quiz 700 as acmodule traces it: the question, the choices, then the key
// labels; F2 redrawn when it is selected.
const QUIZ_700 = [
  'page 700',
  'cells 1 1 "                                                           "',
  'text 79 79 "Which of the following characteristics apply to pink"',
  'text 79 103 "noise?"',
  'text 119 239 "There is equal energy at each frequency"',
  'text 119 271 "There is equal energy in each octave band"',
  'text 119 303 "There is more energy at high frequencies"',
  'text 119 335 "Pink noise is similar to white noise"',
  'text 79 239 "F1"',
  'text 79 271 "F2"',
  'text 79 303 "F3"',
  'text 79 335 "F4"',
  'cells 1 1 "Select your answer(s), then press F10..."',
  'text 79 271 "F2"',
];

test('the question is the text above the key labels, each choice the text beside its key', () => {
  assert.deepEqual(read(QUIZ_700), {
    question: 'Which of the following characteristics apply to pink noise?',
    choices: ['There is equal energy at each frequency', 'There is equal energy in each octave band',
      'There is more energy at high frequencies', 'Pink noise is similar to white noise'],
  });
  assert.equal(read(['page 320', 'text 109 87 "A lesson page, no keys"']), null);
  assert.equal(read([...QUIZ_700, 'page 710', 'text 109 87 "The next page"']), null, 'a new page starts afresh');
  assert.deepEqual(read(['text 79 79 "  What is the   impedance?"', 'text 119 239 "0.003 ohms"', 'text 79 239 "F1"',
    'text 79 271 "F2"']), { question: 'What is the impedance?', choices: ['0.003 ohms', ''] }, 'blanks squeezed');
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
