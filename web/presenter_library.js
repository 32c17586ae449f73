// The page side of the browser build's presenter (platform/web_presenter_web.cpp),
// linked into each program by emscripten.  It turns the palette indices of a
// frame into a canvas picture, and hands waits, tones and sound to the page
// object that started the program (Module.webPage, made by site/program.js).
mergeInto(LibraryManager.library, {
  web_show_frame: function (pixels, width, height, palette, colours) {
    // An index past the mode's colours shows as its highest colour, as drawing clamps it.
    var last = Math.max(colours, 1) - 1;
    var rgb = [];
    for (var i = 0; i < 256; ++i) rgb.push(HEAPU32[(palette >> 2) + Math.min(i, last)]);
    var count = width * height;
    var picture = new ImageData(width, height);
    var out = picture.data;
    for (var p = 0; p < count; ++p) {
      var colour = rgb[HEAPU8[pixels + p]];
      out[4 * p] = colour >> 16;
      out[4 * p + 1] = (colour >> 8) & 255;
      out[4 * p + 2] = colour & 255;
      out[4 * p + 3] = 255;
    }
    Module['webPage'].showFrame(picture);
  },

  // Puts the program aside until the page calls back: with true after it
  // pushed a key, with false when the page goes away.
  web_wait_for_key__deps: ['$Asyncify'],
  web_wait_for_key: function (textMode) {
    return Asyncify.handleSleep(function (wakeUp) {
      Module['webPage'].waitForKey(textMode !== 0, function (keyCame) {
        wakeUp(keyCame ? 1 : 0);
      });
    });
  },

  web_tone: function (hz, ms) {
    Module['webPage'].tone(hz, ms);
  },

  web_start_sound: function () {
    Module['webPage'].startSound();
  },

  web_stop_sound: function () {
    Module['webPage'].stopSound();
  },
});
