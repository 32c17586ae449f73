// description.js - what a screen reader is given of the program's screen: the
// program's own description of it (a heading, paragraphs, each picture in
// words, a quiz's choices, tonweave's table) as headings, paragraphs, a list
// and a table in the page's live region.
//
// The program describes its screen in lines: the first names it ("Page 140"),
// "Choice F2: 0.31 ohms (marked)" is a quiz's choice, "Table: a; b" heads a
// table whose rows follow as "Row: 1; 440 Hz", and every other line is a
// paragraph.

const CHOICE = /^Choice (F[1-5]): (.*) \((marked|not marked)\)$/;
const TABLE = /^Table: (.*)$/;
const ROW = /^Row: (.*)$/;
const cells = (text) => text.split('; ');

// A "Choice" line as {key: 'F2', text, marked}, or null for another line.
export function parseChoice(line) {
  const choice = CHOICE.exec(line);
  return choice ? { key: choice[1], text: choice[2], marked: choice[3] === 'marked' } : null;
}

// The lines as blocks: {kind: 'heading'|'paragraph', text}, {kind: 'choices',
// items}, or {kind: 'table', head, rows}.  A table without rows is left out:
// the line after it says that it is empty.
export function describedBlocks(lines) {
  const blocks = [];
  const last = () => blocks[blocks.length - 1];
  lines.forEach((line, i) => {
    const choice = parseChoice(line);
    const table = TABLE.exec(line);
    const row = ROW.exec(line);
    if (i === 0) {
      blocks.push({ kind: 'heading', text: line });
    } else if (choice) {
      if (!last() || last().kind !== 'choices') blocks.push({ kind: 'choices', items: [] });
      last().items.push(`${choice.key}: ${choice.text}, ${choice.marked ? 'marked' : 'not marked'}`);
    } else if (table) {
      blocks.push({ kind: 'table', head: cells(table[1]), rows: [] });
    } else if (row && last() && last().kind === 'table') {
      last().rows.push(cells(row[1]));
    } else {
      blocks.push({ kind: 'paragraph', text: line });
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
// marked, a new reading) alone.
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
      node.setAttribute('aria-label', 'Choices');
      children(node, 'li', block.items.length).forEach((item, n) => setText(item, block.items[n]));
    } else if (block.kind === 'table') {
      fillTable(node, block);
    } else {
      setText(node, block.text);
    }
  });
}
