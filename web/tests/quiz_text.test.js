// The names SCORM 2004 gives a quiz's choices and its question.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { choiceIdentifier, quizDescription } from '../site/quiz_text.js';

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
