// quiz_text.js - a quiz's words as SCORM 2004 gives them to the teacher: each
// choice's identifier names it in a few words, each interaction's description
// carries the question (the English ones of the course description).

// SCORM 2004 allows 250 characters in a choice's identifier and in a
// description; an identifier of a few words stays well below that.
const IDENTIFIER_LENGTH = 64;
const DESCRIPTION_LENGTH = 250;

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
