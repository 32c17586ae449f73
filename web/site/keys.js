// keys.js - the page's keys as the PC keyboard delivered them: a plain key is
// its code, an extended key is code 0 with its scan code.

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

// The on-screen key bar's keys, by the names on their buttons.
export const KEY_BAR = ['F1', 'F2', 'F3', 'F4', 'F5', 'F9', 'F10', 'ESC', 'Enter'];
const BAR_NAMES = { ESC: 'Escape' };

export function keyByName(name) {
  return SPECIAL_KEYS[BAR_NAMES[name] || name] || null;
}

// The PC key of a keydown event, or null when the key is not the program's:
// Tab stays with the browser so that the page's controls can still be
// reached, and so do shortcuts held with Ctrl, Alt or Meta.
export function pcKeyOf(event) {
  if (event.ctrlKey || event.altKey || event.metaKey) return null;
  const special = SPECIAL_KEYS[event.key];
  if (special) return special;
  if (event.key.length === 1) {
    const code = event.key.charCodeAt(0);
    if (code >= 32 && code < 127) return { code, scan: 0 };
  }
  return null;
}
