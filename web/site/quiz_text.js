// quiz_text.js - a quiz's words as the program describes its screen (the
// lines description.js shows to a screen reader): the question, and each
// choice beside its key (F1 to F5).  SCORM 2004 gives them to the teacher:
// each choice's identifier names it in a few words, each interaction's
// description carries the question.

import { parseChoice, parseLine } from './description.js';

const tidy = (text) => text.replace(/\s+/g, ' ').trim();
// SCORM 2004 allows 250 characters in a choice's identifier and in a
// description; an identifier of a few words stays well below that.
const IDENTIFIER_LENGTH = 64;
const DESCRIPTION_LENGTH = 250;

// {question, choices} of quiz `page` from the description of the screen
// (its lines, the heading first): the paragraphs before the first choice,
// pictures left out, and each choice's words by its key ('' for a key not
// described); null when the lines describe another screen or no choices.
export function quizWords(lines, page) {
  const heading = lines.length ? parseLine(lines[0]) : null;
  if (!heading || heading.kind !== 'heading' || heading.parts[0] !== `page ${page}`) return null;
  const paragraphs = [];
  const choices = [];
  for (const text of lines.slice(1)) {
    const choice = parseChoice(text);
    const line = parseLine(text);
    if (choice) choices[Number(choice.key.slice(1)) - 1] = tidy(choice.text);
    else if (choices.length === 0 && line.kind !== 'picture') paragraphs.push(line.words);
  }
  if (choices.length === 0) return null;
  return { question: tidy(paragraphs.join(' ')), choices: Array.from(choices, (choice) => choice || '') };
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
