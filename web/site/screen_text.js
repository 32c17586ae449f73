// screen_text.js - what the screen says, for the live region, rebuilt from
// the program's trace of drawing events.
//
// Font text ("text X Y ...") gathered since the page or the video mode last
// changed reads as lines: pieces drawn at the same height join left to right,
// and the lines keep the order in which they were first drawn.  A piece drawn
// again in its place replaces what was there.  While a question waits for its
// answer (the quiz prompt on the status row), a key label drawn again in its
// place has been selected or deselected: the label changes colour, not text.
// Character-cell text on a graphics screen is kept as the rows it was written
// into.  A text mode is read from its cells instead (textScreen below).

export const QUIZ_PROMPT = 'Select your answer(s), then press F10...';
const ROWS = 25;
const COLUMNS = 80;
const KEY_LABEL = /^F[1-5]$/;

// One trace line as {event, numbers, text}, or null for a line this does not read.
export function parseTraceLine(line) {
  const match = /^(text|cells) (-?\d+) (-?\d+) "((?:[^"\\]|\\.)*)"$/.exec(line) ||
    /^(page|mode) (-?\d+)()()/.exec(line);
  if (!match) return null;
  return {
    event: match[1],
    numbers: [Number(match[2]), Number(match[3])],
    text: match[4].replace(/\\(.)/g, '$1'),
  };
}

const tidy = (text) => text.replace(/\s+/g, ' ').trim();

export class ScreenText {
  constructor() {
    this.pieces = [];   // {x, y, text, selected}
    this.clearCells();
  }

  clearCells() {
    this.rows = Array.from({ length: ROWS }, () => ' '.repeat(COLUMNS));
  }

  take(line) {
    const event = parseTraceLine(line);
    if (!event) return;
    if (event.event === 'mode') {
      this.pieces = [];
      this.clearCells();
    } else if (event.event === 'page') {
      this.pieces = [];
    } else if (event.event === 'cells') {
      this.writeCells(event.numbers[0], event.numbers[1], event.text);
    } else if (tidy(event.text) !== '') {
      this.drawText(event.numbers[0], event.numbers[1], event.text);
    }
  }

  writeCells(row, column, text) {
    if (row < 1 || row > ROWS || column < 1 || column > COLUMNS) return;
    const old = this.rows[row - 1];
    const fitted = text.slice(0, COLUMNS - column + 1);
    this.rows[row - 1] = old.slice(0, column - 1) + fitted + old.slice(column - 1 + fitted.length);
  }

  drawText(x, y, text) {
    const piece = this.pieces.find((p) => p.x === x && p.y === y);
    if (!piece) {
      this.pieces.push({ x, y, text, selected: false });
    } else if (piece.text === text && KEY_LABEL.test(text) && this.rows[0].startsWith(QUIZ_PROMPT)) {
      piece.selected = !piece.selected;
    } else {
      piece.text = text;
      piece.selected = false;
    }
  }

  // The lines to read out; textScreen is a text mode's screen, one row a line.
  lines(textScreen = null) {
    if (textScreen !== null) return textScreen.split('\n').map(tidy).filter((row) => row !== '');
    const heights = [];
    for (const piece of this.pieces) if (!heights.includes(piece.y)) heights.push(piece.y);
    const lines = heights.map((y) =>
      this.pieces
        .filter((piece) => piece.y === y)
        .sort((a, b) => a.x - b.x)
        .map((piece) => tidy(piece.text) + (piece.selected ? ' (selected)' : ''))
        .join(' '));
    return lines.concat(this.rows.map(tidy).filter((row) => row !== ''));
  }
}
