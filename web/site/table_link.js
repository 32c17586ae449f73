// table_link.js - tonweave's table in the page's address, so that a teacher
// can share it as a link (index.html?program=tonweave&waves=440:5:0,1320:2:90:
// frequency:amplitude:phase, wave after wave), and the tools under tonweave's
// screen: Copy link for the table as it stands, and Download WAV and
// Download picture while a plot is shown.
//
// tonweave itself checks a link's waves, by the rules of its prompts, and
// makes the files; this module only carries them between it and the page.
import { callProgram } from './program.js';

export const WAVES = 'waves';
const SUM_FILE = '/tmp/tonweave-sum.wav';
const PLOT_FILE = '/tmp/tonweave-plot.png';

// "" when tonweave takes `waves`, else what is wrong with them.
export function checkWaves(waves) {
  return callProgram('tonweave', 'web_check_waves', waves);
}

// A checked waves parameter in words, for the start page.
export function describeWaves(waves) {
  const shown = waves.split(',').map((wave) => wave.split(':').map((value) => value.trim()))
    .filter(([frequency]) => Number(frequency) > 0.00001)
    .map(([frequency, amplitude, phase]) => `${frequency} Hz at amplitude ${amplitude}, phase ${phase}°`);
  if (shown.length === 0) return 'This link starts tonweave with an empty table.';
  return `This link starts tonweave with ${shown.length === 1 ? 'one wave' : `${shown.length} waves`}: ` +
    `${shown.join('; ')}.`;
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
      say(`The file could not be made: ${problem || 'tonweave wrote nothing'}.`);
      return;
    }
    download(bytes, name, type);
    if (!framed()) {
      say(`${name} has been offered to the browser's downloads. If it does not arrive, ` +
        'the browser may be asking, beside the address bar, whether this site may download files.');
      return;
    }
    const away = document.createElement('a');
    away.href = `${currentLink(running)}&start`;
    away.target = '_blank';
    away.rel = 'noopener';
    away.textContent = 'open tonweave in a tab of its own';
    say(`${name} has been offered to the browser's downloads. If it does not arrive, the frame around ` +
      'this page may not allow downloads: ', away, ' with this table, plot it and download it there. Should ' +
      'the download be held back there too, press Copy link and paste the link into a new tab yourself.');
  };

  element('copy-link').addEventListener('click', async () => {
    const running = program();
    if (!running) return;
    const link = currentLink(running);
    linkBox.value = link;
    linkBox.hidden = false;
    try {
      await navigator.clipboard.writeText(link);
      say('The link to this table is copied: paste it where your class will find it.');
    } catch (error) {
      linkBox.select();
      say('The browser did not let the page copy: copy the link from the box.');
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
