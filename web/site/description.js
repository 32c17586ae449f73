// description.js - what a screen reader is given of the program's screen: the
// program's own description of it (a heading, paragraphs, each picture in
// words, a quiz's choices, tonweave's table) as headings, paragraphs, a list
// and a table in the page's live region.
//
// The program describes its screen in lines (platform/screen_description.h),
// each its kind, a tab, its words in the language shown and, for some
// kinds, a tab before each of its parts.  The kinds, a heading's name and a
// choice's key and mark are the same in every language; the rest is the
// language's words:
// "heading\tSeite 140\tpage 140" names the screen, "choice\tWORDS\tF2\tmarked
// \t0,31 Ohm\tF2: 0,31 Ohm, angekreuzt\tAntwortmöglichkeiten" is a quiz's choice,
// "table\tWORDS\tHEAD\tHEAD" heads a table whose rows follow as
// "row\tWORDS\tCELL\tCELL", "picture\tWORDS\tDESCRIPTION" is a picture, and
// "paragraph\tWORDS" (or a line of no known kind) a paragraph.

const KINDS = ['heading', 'paragraph', 'picture', 'choice', 'table', 'row'];
const KEY = /^F[1-5]$/;
const MARKS = ['marked', 'not marked'];

// A line as {kind, words, parts}; a line of no known kind, or a kind without
// the parts it needs, is a paragraph of the whole line.
export function parseLine(line) {
  const [kind, words = '', ...parts] = line.split('\t');
  const whole = { kind: 'paragraph', words: line, parts: [] };
  if (!KINDS.includes(kind) || words === '') return whole;
  if (kind === 'heading' && parts.length !== 1) return whole;
  if (kind === 'choice' && (parts.length !== 5 || !KEY.test(parts[0]) || !MARKS.includes(parts[1]))) return whole;
  if ((kind === 'table' || kind === 'row') && parts.length === 0) return whole;
  return { kind, words, parts };
}

// A choice's line as {key: 'F2', text, marked, item, list}, or null for
// another line.
export function parseChoice(line) {
  const { kind, parts } = parseLine(line);
  if (kind !== 'choice') return null;
  const [key, mark, text, item, list] = parts;
  return { key, text, marked: mark === 'marked', item, list };
}

// The lines as blocks: {kind: 'heading', text, name}, {kind: 'paragraph',
// text}, {kind: 'choices', label, items}, or {kind: 'table', head, rows}.
// The first line heads the screen whatever its kind; a heading after it is a
// paragraph.  A table without rows is left out: the line after it says that
// it is empty.
export function describedBlocks(lines) {
  const blocks = [];
  const last = () => blocks[blocks.length - 1];
  lines.forEach((text, i) => {
    const line = parseLine(text);
    if (i === 0) {
      blocks.push({ kind: 'heading', text: line.words, name: line.kind === 'heading' ? line.parts[0] : '' });
    } else if (line.kind === 'choice') {
      const choice = parseChoice(text);
      if (!last() || last().kind !== 'choices') blocks.push({ kind: 'choices', label: choice.list, items: [] });
      last().items.push(choice.item);
    } else if (line.kind === 'table') {
      blocks.push({ kind: 'table', head: line.parts, rows: [] });
    } else if (line.kind === 'row' && last() && last().kind === 'table') {
      last().rows.push(line.parts);
    } else {
      blocks.push({ kind: 'paragraph', text: line.words });
    }
  });
  return blocks.filter((block) => block.kind !== 'table' || block.rows.length > 0);
}

const TAGS = { heading: 'H2', paragraph: 'P', choices: 'UL', table: 'TABLE' };

function setText(node, text) {
  if (node.textContent !== text) node.textContent = text;
}

// Makes `parent`'s children `count` elements of `tag`, keeping those there.
function children(parent, tag, count) {
  while (parent.children.length > count) parent.lastElementChild.remove();
  while (parent.children.length < count) parent.appendChild(document.createElement(tag));
  return Array.from(parent.children);
}

function fillTable(table, { head, rows }) {
  if (!table.tHead) {
    table.createTHead();
    table.appendChild(document.createElement('tbody'));
  }
  const heads = children(children(table.tHead, 'tr', 1)[0], 'th', head.length);
  heads.forEach((cell, i) => {
    cell.scope = 'col';
    setText(cell, head[i]);
  });
  children(table.tBodies[0], 'tr', rows.length).forEach((row, r) => {
    children(row, 'td', rows[r].length).forEach((cell, i) => setText(cell, rows[r][i]));
  });
}

// Shows the description in `live`, changing only what changed, so that a
// screen reader reads a new screen whole and a changed line (a choice just
// marked, a new reading) alone.  The heading keeps the screen's name in its
// data-screen attribute ("page 140").
export function showDescription(live, lines) {
  const blocks = describedBlocks(lines);
  if (live.firstElementChild && blocks.length && live.firstElementChild.textContent !== blocks[0].text)
    live.replaceChildren();
  while (live.children.length > blocks.length) live.lastElementChild.remove();
  blocks.forEach((block, i) => {
    let node = live.children[i];
    if (node && node.tagName !== TAGS[block.kind]) {
      const fresh = document.createElement(TAGS[block.kind]);
      node.replaceWith(fresh);
      node = fresh;
    }
    if (!node) node = live.appendChild(document.createElement(TAGS[block.kind]));
    if (block.kind === 'choices') {
      node.setAttribute('aria-label', block.label);
      children(node, 'li', block.items.length).forEach((item, n) => setText(item, block.items[n]));
    } else if (block.kind === 'table') {
      fillTable(node, block);
    } else {
      setText(node, block.text);
    }
    // The screen's name, the same in every language, for the page's scripts.
    if (block.kind === 'heading' && node.dataset.screen !== block.name) node.dataset.screen = block.name;
  });
}
