// quiz_text.js - a quiz's words as the program draws them, read from the
// text events of its trace: the question, and each choice beside its key
// label (F1 to F5).  SCORM 2004 gives them to the teacher: each choice's
// identifier names it in a few words, each interaction's description
// carries the question.

import { parseTraceLine } from './screen_text.js';

const KEY_LABEL = /^F([1-5])$/;
const tidy = (text) => text.replace(/\s+/g, ' ').trim();
// SCORM 2004 allows 250 characters in a choice's identifier and in a
// description; an identifier of a few words stays well below that.
const IDENTIFIER_LENGTH = 64;
const DESCRIPTION_LENGTH = 250;

export class QuizText {
  constructor() {
    this.pieces = [];   // {x, y, text}
  }

  take(line) {
    const event = parseTraceLine(line);
    if (!event) return;
    if (event.event === 'page' || event.event === 'mode') {
      this.pieces = [];
    } else if (event.event === 'text' && tidy(event.text) !== '') {
      const [x, y] = event.numbers;
      const piece = this.pieces.find((p) => p.x === x && p.y === y);
      if (piece) piece.text = event.text;
      else this.pieces.push({ x, y, text: event.text });
    }
  }

  // {question, choices} of the quiz on the screen: the text above the first
  // key label, and for each key the text to its right on its line ('' for
  // a key not shown); null when the screen shows no key labels.
  words() {
    const keys = this.pieces.filter((piece) => KEY_LABEL.test(tidy(piece.text)));
    if (keys.length === 0) return null;
    const top = Math.min(...keys.map((key) => key.y));
    const inOrder = (a, b) => a.y - b.y || a.x - b.x;
    const above = this.pieces.filter((piece) => piece.y < top).sort(inOrder);
    const question = tidy(above.map((piece) => piece.text).join(' '));
    const choices = [];
    for (const key of keys) {
      const beside = this.pieces.filter((piece) => piece.y === key.y && piece.x > key.x).sort(inOrder);
      choices[Number(KEY_LABEL.exec(tidy(key.text))[1]) - 1] = tidy(beside.map((piece) => piece.text).join(' '));
    }
    return { question, choices: Array.from(choices, (choice) => choice || '') };
  }
}

// `text` cut at the last `join` that keeps it within `length`.
function shortened(text, length, join = ' ') {
  if (text.length <= length) return text;
  const cut = text.lastIndexOf(join, length);
  return text.slice(0, cut > 0 ? cut : length);
}

// A choice's SCORM 2004 identifier: its key and its first words, letters,
// digits and points joined by hyphens ("F3-3.18-ohms"); the key alone when
// the choice has no words.
export function choiceIdentifier(choice, text = '') {
  const words = text.toLowerCase().split(/[^a-z0-9.]+/).map((word) => word.replace(/^\.+|\.+$/g, ''))
    .filter((word) => word !== '');
  return shortened([`F${choice}`, ...words].join('-'), IDENTIFIER_LENGTH, '-');
}

// An interaction's description: what the quiz is about, then its question.
export function quizDescription(about, question = '') {
  const text = question ? `${about}: ${question}` : about;
  return text.length <= DESCRIPTION_LENGTH ? text : `${shortened(text, DESCRIPTION_LENGTH - 1)}…`;
}
