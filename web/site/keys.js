// keys.js - the page's keys as the PC keyboard delivered them: a plain key is
// its code, an extended key is code 0 with its scan code.
import { N_ } from './words.js';

// Keys that type no character, by the name the browser gives them.
//   browser name    code scan
const SPECIAL_KEYS = {
  Enter:      { code: 13, scan: 0 },
  Escape:     { code: 27, scan: 0 },
  Backspace:  { code: 8, scan: 0 },
  F1:         { code: 0, scan: 59 },
  F2:         { code: 0, scan: 60 },
  F3:         { code: 0, scan: 61 },
  F4:         { code: 0, scan: 62 },
  F5:         { code: 0, scan: 63 },
  F6:         { code: 0, scan: 64 },
  F7:         { code: 0, scan: 65 },
  F8:         { code: 0, scan: 66 },
  F9:         { code: 0, scan: 67 },
  F10:        { code: 0, scan: 68 },
  F11:        { code: 0, scan: 133 },
  F12:        { code: 0, scan: 134 },
  ArrowUp:    { code: 0, scan: 72 },
  ArrowDown:  { code: 0, scan: 80 },
  ArrowLeft:  { code: 0, scan: 75 },
  ArrowRight: { code: 0, scan: 77 },
  Home:       { code: 0, scan: 71 },
  End:        { code: 0, scan: 79 },
  PageUp:     { code: 0, scan: 73 },
  PageDown:   { code: 0, scan: 81 },
  Insert:     { code: 0, scan: 82 },
  Delete:     { code: 0, scan: 83 },
};

// The on-screen keys under each program's screen, for mouse and touch:
// acmodule's function keys, and tonweave's number pad, with which every
// entry, edit and command can be typed without a keyboard.  The pad is
// listed as a phone's pad stands, four to a row; `row` is the key's place
// when the keys stand in one row on a wide screen.
//   label on the button, name for screen readers, the key, place in a row;
// the labels and names marked N_ are shown in the student's language.
const key = (label, name = label, typed = name, row = 0) => ({ label, name, typed, row });
export const KEY_BARS = {
  acmodule: ['F1', 'F2', 'F3', 'F4', 'F5', 'F9', 'F10', 'ESC'].map((label) => key(label))
    // TRANSLATORS: the Enter key's label under the screen, as your language's keyboards name it
    .concat(key(N_('Enter'), N_('Enter'), 'Enter')),
  tonweave: [
    key('1', '1', '1', 2), key('2', '2', '2', 3), key('3', '3', '3', 4), key('⌫', N_('Backspace'), 'Backspace', 13),
    key('4', '4', '4', 5), key('5', '5', '5', 6), key('6', '6', '6', 7), key('ESC', 'ESC', 'ESC', 14),
    key('7', '7', '7', 8), key('8', '8', '8', 9), key('9', '9', '9', 10), key('−', N_('minus'), '-', 12),
    key('0', '0', '0', 1), key('.', N_('point'), '.', 11), key(N_('Enter'), N_('Enter'), 'Enter', 15),
  ],
};
const BAR_NAMES = { ESC: 'Escape' };

// The PC key of a key bar button's `typed`, or of a browser key name.
export function keyByName(name) {
  const special = SPECIAL_KEYS[BAR_NAMES[name] || name];
  if (special) return special;
  return name.length === 1 && name >= ' ' && name <= '~' ? { code: name.charCodeAt(0), scan: 0 } : null;
}

// Keys that stay with the browser though the PC had them: F11 is the
// browser's full screen, which neither program uses.
const BROWSER_KEYS = ['F11'];

// The PC key of a keydown event, or null when the key is not the program's:
// Tab stays with the browser so that the page's controls can still be
// reached, and so do F11 and shortcuts held with Ctrl, Alt or Meta.
export function pcKeyOf(event) {
  if (event.ctrlKey || event.altKey || event.metaKey || BROWSER_KEYS.includes(event.key)) return null;
  const special = SPECIAL_KEYS[event.key];
  if (special) return special;
  if (event.key.length === 1) {
    const code = event.key.charCodeAt(0);
    if (code >= 32 && code < 127) return { code, scan: 0 };
  }
  return null;
}
