// program.js - one run of acmodule or tonweave, compiled for the browser, on
// the page: the frame on a canvas, keys pushed in by the page, tones and the
// plotted sound through the page's audio, and the program's description of
// its screen shown in an ARIA live region at every wait for a key
// (description.js).
//
// The program's trace goes into a device of its in-memory file system.
import { showDescription } from './description.js';
import { t } from './words.js';

const TRACE_DEVICE = 'screen-events';
const BLINK_MS = 267;          // the text cursor's half period on a PC
const TONE_LEVEL = 0.15;
const SOUND_BLOCK = 2048;      // samples the sound player is sent at a time
const BLOCKED_WAIT_MS = 400;   // how long a starting audio context may take before it counts as blocked

const SOUND_BLOCKED = () => t('The browser holds the sound back until you press a key or tap the page.');
const SOUND_UNAVAILABLE = () => t('This browser plays no sound here: the page must be served over https (or from ' +
  'this computer) for the sound of the sum.');

// The speaker: square-wave tones, and a sound whose samples the program makes,
// played by sound_worklet.js off the page's thread.  An audio context is only
// made once the student has pressed or tapped something, as browsers require;
// until then, and while the browser keeps it suspended, `notice` says so.
function makeSpeaker(notice) {
  let context = null;
  let player = null;
  let playerModule = null;
  let soundWanted = 0;   // counts starts, so that a stop before the player loads wins
  let blockedTimer = null;

  const watch = () => {
    if (blockedTimer || context.state === 'running') return;
    blockedTimer = setTimeout(() => {
      blockedTimer = null;
      if (context && context.state !== 'running') notice(SOUND_BLOCKED());
    }, BLOCKED_WAIT_MS);
  };
  const open = () => {
    const AudioContext = window.AudioContext || window.webkitAudioContext;
    if (!AudioContext) return null;
    if (!context) {
      if (navigator.userActivation && !navigator.userActivation.hasBeenActive) {
        notice(SOUND_BLOCKED());
        return null;
      }
      context = new AudioContext();
      context.addEventListener('statechange', () => {
        if (context && context.state === 'running') notice('');
      });
    }
    if (context.state === 'suspended') context.resume().catch(() => {});
    watch();
    return context;
  };
  return {
    tone(hz, ms) {
      const audio = open();
      if (!audio || hz <= 0) return;
      const oscillator = audio.createOscillator();
      const gain = audio.createGain();
      oscillator.type = 'square';
      oscillator.frequency.value = hz;
      gain.gain.value = TONE_LEVEL;
      oscillator.connect(gain).connect(audio.destination);
      oscillator.start();
      oscillator.stop(audio.currentTime + ms / 1000);
    },
    async start(fill) {
      this.stop();
      const audio = open();
      if (!audio) return;
      if (!audio.audioWorklet) {
        notice(SOUND_UNAVAILABLE());
        return;
      }
      const wanted = ++soundWanted;
      playerModule = playerModule || audio.audioWorklet.addModule(new URL('sound_worklet.js', import.meta.url));
      try {
        await playerModule;
      } catch (error) {
        notice(t('The sound of the sum could not be started: {error}', { error: error.message || error }));
        return;
      }
      if (wanted !== soundWanted || audio !== context) return;
      player = new AudioWorkletNode(audio, 'sum-player', { numberOfInputs: 0, outputChannelCount: [1] });
      const send = () => {
        const samples = Float32Array.from(fill(SOUND_BLOCK, audio.sampleRate));
        player.port.postMessage(samples, [samples.buffer]);
      };
      player.port.onmessage = send;
      send();
      send();
      player.connect(audio.destination);
    },
    stop() {
      ++soundWanted;
      if (player) {
        player.port.onmessage = null;
        player.disconnect();
      }
      player = null;
    },
    // After the first key or tap the browser lets a held-back context play.
    wake() {
      if (context && context.state === 'suspended') context.resume().catch(() => {});
    },
    close() {
      this.stop();
      clearTimeout(blockedTimer);
      blockedTimer = null;
      if (context) context.close().catch(() => {});
      context = null;
    },
  };
}

// Starts program `name` (acmodule or tonweave) with `args`; `files` are
// written into its folder first.  onWait(page, textMode) is called at every
// wait for a key with the page last shown (or null) and whether the screen
// is in a text mode, onTrace with every line of the
// program's trace, onEnd once with {status, output, files} where files holds
// the contents of `readBack` after the run.
// onDescription(lines) is called with the description the live region is
// given (the page's large text shows the same), onFrameSize when the picture
// changes its size, onNotice(text) with what the student should know about
// the sound ('' once it no longer holds).
export async function startProgram({
  name, args, canvas, live, files = {}, readBack = [], onWait, onTrace, onEnd,
  onDescription = () => {}, onFrameSize = () => {}, onNotice = () => {},
}) {
  const factory = (await import(`./${name}.js`)).default;
  const painter = canvas.getContext('2d');
  const speaker = makeSpeaker(onNotice);
  let page = null;
  const output = [];
  let module = null;
  let resume = null;        // ends the current wait for a key
  let blinking = null;
  let leaving = false;
  let ended = false;
  let traceLine = [];

  const stopBlinking = () => {
    if (blinking) clearInterval(blinking);
    blinking = null;
  };

  const end = (status) => {
    if (ended) return;
    ended = true;
    stopBlinking();
    speaker.close();
    const back = {};
    for (const file of readBack) {
      try {
        back[file] = module.FS.readFile(file);
      } catch (error) {
        back[file] = null;
      }
    }
    onEnd({ status, output: output.join('\n'), files: back });
  };

  // What the screen says in words at this wait for a key: its lines, the
  // heading first (their forms: platform/screen_description.h).
  const describedScreen = () =>
    module.UTF8ToString(module._web_screen_description()).split('\n').filter((line) => line !== '');

  const webPage = {
    showFrame(picture) {
      if (canvas.width !== picture.width || canvas.height !== picture.height) {
        canvas.width = picture.width;
        canvas.height = picture.height;
        onFrameSize();
      }
      painter.putImageData(picture, 0, 0);
    },
    waitForKey(textMode, wake) {
      if (leaving) {
        wake(false);
        return;
      }
      resume = wake;
      const lines = describedScreen();
      showDescription(live, lines);
      onDescription(lines);
      if (textMode) {
        let cursorOn = true;
        blinking = setInterval(() => {
          cursorOn = !cursorOn;
          module._web_present(cursorOn ? 1 : 0);
        }, BLINK_MS);
      }
      if (onWait) onWait(page, textMode);
    },
    tone: (hz, ms) => speaker.tone(hz, ms),
    startSound() {
      speaker.start((count, rate) => {
        const at = module._web_fill_sound(count, rate) >> 2;
        return module.HEAPF32.subarray(at, at + count);
      });
    },
    stopSound: () => speaker.stop(),
  };

  // What the loader says before main starts (a server's wrong type for the
  // wasm, say) is for the console, not for the student's page.
  let mainStarted = false;
  module = await factory({
    noInitialRun: true,
    webPage,
    print: (text) => (mainStarted ? output.push(text) : console.log(text)),
    printErr: (text) => (mainStarted ? output.push(text) : console.warn(text)),
  });

  const FS = module.FS;
  FS.chdir('/run');
  for (const [file, bytes] of Object.entries(files)) FS.writeFile(file, bytes);
  FS.createDevice('/dev', TRACE_DEVICE, null, (byte) => {
    if (byte !== 10) {
      traceLine.push(byte);
      return;
    }
    const line = new TextDecoder().decode(new Uint8Array(traceLine));
    traceLine = [];
    const shown = /^page (-?\d+)\b/.exec(line);
    if (shown) page = Number(shown[1]);
    if (onTrace) onTrace(line);
  });

  const argv = [name, `--trace=/dev/${TRACE_DEVICE}`, ...args];
  const pointers = module._malloc(4 * (argv.length + 1));
  argv.forEach((arg, i) => { module.HEAP32[(pointers >> 2) + i] = module.allocateUTF8(arg); });
  module.HEAP32[(pointers >> 2) + argv.length] = 0;
  const frameSize = module._malloc(8);

  // The end comes as main's result or as the ExitStatus of an exit(); after a
  // wait for a key both arrive through the promise, within the same task as
  // the key or the leave() that ended the program.
  const failed = (error) => {
    if (!(error && error.name === 'ExitStatus')) output.push(String(error));
    end(error && error.name === 'ExitStatus' ? error.status : -1);
  };
  mainStarted = true;
  try {
    Promise.resolve(module.ccall('main', 'number', ['number', 'number'], [argv.length, pointers], { async: true }))
      .then(end, failed);
  } catch (error) {
    failed(error);
  }

  return {
    running: () => !ended,
    // Pushes a key; when the program waits for one, it goes on at once.
    pushKey(key) {
      if (ended) return;
      speaker.wake();
      module._web_push_key(key.code, key.scan);
      if (!resume) return;
      const wake = resume;
      resume = null;
      stopBlinking();
      wake(true);
    },
    // The palette indices of what the screen shows now.
    frame() {
      if (ended) return null;
      const at = module._web_frame_indices(frameSize);
      const width = module.HEAP32[frameSize >> 2];
      const height = module.HEAP32[(frameSize >> 2) + 1];
      return { width, height, indices: module.HEAPU8.slice(at, at + width * height) };
    },
    // Calls a function the program offers the page (string arguments, a
    // string back), while it waits for a key.
    call(name, ...texts) {
      return ended ? null : callExport(module, name, texts);
    },
    // A file of the program's folder, or null.
    readFile(file) {
      try {
        return module.FS.readFile(file);
      } catch (error) {
        return null;
      }
    },
    // The page goes away: the program ends as its quit key would.
    leave() {
      leaving = true;
      if (!resume) return;
      const wake = resume;
      resume = null;
      stopBlinking();
      wake(false);
    },
  };
}

// Calls an exported function with string arguments and a string result.
// Called directly rather than through ccall, which, while the program
// waits for a key, would wait for the program instead.
function callExport(module, name, texts) {
  const pointers = texts.map((text) => module.allocateUTF8(text));
  try {
    return module.UTF8ToString(module[`_${name}`](...pointers));
  } finally {
    for (const pointer of pointers) module._free(pointer);
  }
}

// Calls a function of program `name` without running the program: a check
// of the page's address, say.  `spoken` (language.js's languageFiles, and
// its language) has it answer in that language.
export async function callProgram(name, call, texts, spoken = null) {
  const factory = (await import(`./${name}.js`)).default;
  const module = await factory({ noInitialRun: true, print: () => {}, printErr: () => {} });
  if (spoken && spoken.args.length > 0) {
    for (const [file, bytes] of Object.entries(spoken.files)) module.FS.writeFile(file, bytes);
    callExport(module, 'web_use_language', [spoken.language]);
  }
  return callExport(module, call, texts);
}
