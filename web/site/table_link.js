// table_link.js - tonweave's table in the page's address, so that a teacher
// can share it as a link (index.html?program=tonweave&waves=440:5:0,1320:2:90:
// frequency:amplitude:phase, wave after wave), and the tools under tonweave's
// screen: Copy link for the table as it stands, and Download WAV and
// Download picture while a plot is shown.
//
// tonweave itself checks a link's waves, by the rules of its prompts, and
// makes the files; this module only carries them between it and the page.
import { languageFiles } from './language.js';
import { callProgram } from './program.js';
import { t } from './words.js';

export const WAVES = 'waves';
const SUM_FILE = '/tmp/tonweave-sum.wav';
const PLOT_FILE = '/tmp/tonweave-plot.png';

// "" when tonweave takes `waves`, else what is wrong with them, in
// `language` (in English when its catalogue cannot be had).
export async function checkWaves(waves, language = 'en') {
  let spoken = null;
  try {
    spoken = { ...(await languageFiles(language)), language };
  } catch (error) {
    spoken = null;
  }
  return callProgram('tonweave', 'web_check_waves', [waves], spoken);
}

// A checked waves parameter in words, for the start page.
export function describeWaves(waves) {
  const shown = waves.split(',').map((wave) => wave.split(':').map((value) => value.trim()))
    .filter(([frequency]) => Number(frequency) > 0.00001)
    // TRANSLATORS: one wave of a link's table; the numbers stay as the link writes them (with a point)
    .map(([frequency, amplitude, phase]) => t('{frequency} Hz at amplitude {amplitude}, phase {phase}°',
      { frequency, amplitude, phase }));
  if (shown.length === 0) return t('This link starts tonweave with an empty table.');
  if (shown.length === 1) return t('This link starts tonweave with one wave: {waves}.', { waves: shown[0] });
  // TRANSLATORS: {count} is 2 to 10; {waves} the waves, each as the message above says one
  return t('This link starts tonweave with {count} waves: {waves}.', { count: shown.length, waves: shown.join('; ') });
}

// The link that starts tonweave with `waves` ("" for an empty table).  The
// values need no escaping but for anything unexpected, so the link stays
// readable.
export function tableLink(location, waves) {
  const url = new URL(location.href);
  url.hash = '';
  const escaped = waves.replace(/[^0-9A-Za-z.:,_~-]/g, (c) => encodeURIComponent(c));
  url.search = `?program=tonweave${waves ? `&${WAVES}=${escaped}` : ''}`;
  return url.href;
}

function download(bytes, name, type) {
  const url = URL.createObjectURL(new Blob([bytes], { type }));
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10000);
}

// Whether the page runs inside another's frame, as in an LMS.
function framed() {
  try {
    return window.self !== window.top;
  } catch (error) {
    return true;
  }
}

// The tools under tonweave's screen.  `program()` is the running program's
// handle (program.js) or null.
export function makeTableTools(program) {
  const element = (id) => document.getElementById(id);
  const tools = element('table-tools');
  const linkBox = element('table-link');
  const said = element('tools-status');
  const say = (...parts) => {
    said.replaceChildren(...parts.filter((part) => part !== ''));
  };
  const currentLink = (running) => tableLink(window.location, running.call('web_waves_link') || '');

  // Asks the running program to write a file of its plot, then offers it to
  // the browser's downloads.  A frame may hold downloads back without a word
  // (an LMS's frame sandboxed without downloads), so the page says only that
  // the file was offered, and where it is framed it links to tonweave with
  // the same table in a tab of its own, where downloads are the browser's
  // (unless the frame's sandbox follows the tab it opens: then a tab the
  // student opens is).
  const offer = (call, file, name, type) => {
    const running = program();
    if (!running) return;
    const problem = running.call(call, file);
    const bytes = problem === '' ? running.readFile(file) : null;
    if (!bytes) {
      say(t('The file could not be made: {problem}.', { problem: problem || t('tonweave wrote nothing') }));
      return;
    }
    download(bytes, name, type);
    if (!framed()) {
      say(t('{file} has been offered to the browser\'s downloads. If it does not arrive, the browser may be ' +
        'asking, beside the address bar, whether this site may download files.', { file: name }));
      return;
    }
    const away = document.createElement('a');
    away.href = `${currentLink(running)}&start`;
    away.target = '_blank';
    away.rel = 'noopener';
    // TRANSLATORS: a link, within the message below
    away.textContent = t('open tonweave in a tab of its own');
    // TRANSLATORS: {link} stands for the link "open tonweave in a tab of its own"
    const [before, after] = t('{file} has been offered to the browser\'s downloads. If it does not arrive, the ' +
      'frame around this page may not allow downloads: {link} with this table, plot it and download it there. ' +
      'Should the download be held back there too, press Copy link and paste the link into a new tab yourself.',
    { file: name }).split('{link}');
    say(before, away, after ?? '');
  };

  element('copy-link').addEventListener('click', async () => {
    const running = program();
    if (!running) return;
    const link = currentLink(running);
    linkBox.value = link;
    linkBox.hidden = false;
    try {
      await navigator.clipboard.writeText(link);
      say(t('The link to this table is copied: paste it where your class will find it.'));
    } catch (error) {
      linkBox.select();
      say(t('The browser did not let the page copy: copy the link from the box.'));
    }
  });
  element('download-wav').addEventListener('click',
    () => offer('web_save_sum', SUM_FILE, 'tonweave-sum.wav', 'audio/wav'));
  element('download-picture').addEventListener('click',
    () => offer('web_save_plot', PLOT_FILE, 'tonweave-plot.png', 'image/png'));

  return {
    // Shown while tonweave runs, the table's link cleared for the new run.
    show(shown) {
      tools.hidden = !shown;
      linkBox.hidden = true;
      linkBox.value = '';
      say('');
      this.plotShown(false);
    },
    // The downloads are there while a plot is on the screen.
    plotShown(shown) {
      element('download-wav').disabled = !shown;
      element('download-picture').disabled = !shown;
    },
  };
}
