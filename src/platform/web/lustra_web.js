// The browser side of the web backend: the canvas, its pictures and texts, Web Audio, the saved store and the
// address opener. The C++ side calls these through WebBridge.h.
mergeInto(LibraryManager.library, {
  $LustraPage: {
    canvas: null,
    context: null,
    pictures: [],    // by handle: {bitmap, width, height} once decoded
    tinted: null,  // a Map "handle|r,g,b" -> canvas, tinted copies of pictures
    texts: null,   // a Map look -> {canvas, width, height, frame}
    frame: 0,
    decoding: 0,     // pictures asked for and not decoded yet
    revealed: false,
    changes: 0,      // pictures decoded and canvas resizes: what the canvas shows changed under the same drawings
    scale: 1,        // canvas pixels to device pixels: lowered when frames run late
    screen: null,    // the canvas's own context, while the drawings go into the layer
    layer: null,     // a canvas of the same size keeping the lower drawings composed, opaque
    clipped: false,  // the screen's context is clipped to a box of the frame being drawn
    draw: function() {
      if (!LustraPage.context) {
        LustraPage.canvas = Module.canvas || document.getElementById('canvas');
        LustraPage.context = LustraPage.canvas.getContext('2d', {alpha: false});
        LustraPage.tinted = new Map();
        LustraPage.texts = new Map();
      }
      return LustraPage.context;
    },
    // Canvas pixels a CSS pixel.
    ratio: function() { return (window.devicePixelRatio || 1) * LustraPage.scale; },
    colour: function(r, g, b, a) {
      return 'rgba(' + Math.round(r * 255) + ',' + Math.round(g * 255) + ',' + Math.round(b * 255) + ',' + a + ')';
    },
    // A picture multiplied by a colour, keeping its alpha: what a tint does on the desktop.
    tint: function(handle, picture, r, g, b) {
      if (r >= 1 && g >= 1 && b >= 1) return picture.bitmap;
      const key = handle + '|' + Math.round(r * 255) + ',' + Math.round(g * 255) + ',' + Math.round(b * 255);
      let copy = LustraPage.tinted.get(key);
      if (copy) return copy;
      if (LustraPage.tinted.size > 256) LustraPage.tinted.clear();
      copy = document.createElement('canvas');
      copy.width = picture.width;
      copy.height = picture.height;
      const c = copy.getContext('2d');
      c.drawImage(picture.bitmap, 0, 0);
      c.globalCompositeOperation = 'multiply';
      c.fillStyle = LustraPage.colour(r, g, b, 1);
      c.fillRect(0, 0, copy.width, copy.height);
      c.globalCompositeOperation = 'destination-in';
      c.drawImage(picture.bitmap, 0, 0);
      LustraPage.tinted.set(key, copy);
      return copy;
    },
    // Turns the context counter-clockwise by `degrees` about (x, y) and mirrors about it.
    turn: function(c, degrees, x, y, flipX, flipY) {
      if (degrees === 0 && !flipX && !flipY) return false;
      c.save();
      c.translate(x, y);
      if (degrees !== 0) c.rotate(-degrees * Math.PI / 180);
      if (flipX || flipY) c.scale(flipX ? -1 : 1, flipY ? -1 : 1);
      c.translate(-x, -y);
      return true;
    },
    // What a decoded picture's pixels are, learnt once: whether every one is opaque, whether all are one colour,
    // and how far in from the edges every one is opaque.
    facts: function(picture) {
      const w = picture.width, h = picture.height;
      const canvas = document.createElement('canvas');
      canvas.width = w;
      canvas.height = h;
      const c = canvas.getContext('2d', {willReadFrequently: true});
      c.drawImage(picture.bitmap, 0, 0);
      const pixels = new Uint32Array(c.getImageData(0, 0, w, h).data.buffer);  // a byte each of r, g, b, a
      const first = pixels[0];
      let plain = true, deepest = -1;
      for (let y = 0; y < h; ++y) {
        const fromRowEdge = Math.min(y, h - 1 - y);
        for (let x = 0, at = y * w; x < w; ++x, ++at) {
          const v = pixels[at];
          if (v !== first) plain = false;
          if ((v >>> 24) !== 255) deepest = Math.max(deepest, Math.min(x, w - 1 - x, fromRowEdge));
        }
      }
      const inset = deepest + 1;
      const argb = ((first >>> 24) << 24 | (first & 255) << 16 | (first >>> 8 & 255) << 8 | (first >>> 16 & 255)) >>> 0;
      picture.facts = {opaque: deepest < 0, plain, argb, solidInset: 2 * inset < Math.min(w, h) ? inset : -1};
    },
    fonts: function(language, text) {
      // The script's own Noto family first, then the regional CJK face of the language, then the system's.
      const cjk = {ja: 'JP', ko: 'KR', 'zh-TW': 'TC', 'zh-tw': 'TC'}[language] || 'SC';
      const order = ['"Noto Sans"', '"Noto Sans Arabic"', '"Noto Naskh Arabic"', '"Noto Sans Devanagari"',
        '"Noto Sans Bengali"', '"Noto Sans Tamil"', '"Noto Sans Thai"', '"Noto Sans CJK ' + cjk + '"',
        '"Noto Sans CJK SC"', 'system-ui', 'sans-serif'];
      return order.join(',');
    },
    // The direction of the first letter outside the isolated stretches (U+2066…U+2068 up to U+2069) the game sets
    // numbers and names apart with; the canvas lays the stretches out itself.
    rightToLeft: function(text) {
      let outside = text, before;
      do {
        before = outside;
        outside = outside.replace(/[\u2066-\u2068][^\u2066-\u2069]*(\u2069|$)/g, '');
      } while (outside !== before);
      text = outside;
      const strong = /[\u0590-\u08FF\uFB1D-\uFDFF\uFE70-\uFEFF]|[A-Za-z\u00C0-\u024F\u0370-\u03FF\u0400-\u04FF]/.exec(text);
      return strong !== null && /[\u0590-\u08FF\uFB1D-\uFDFF\uFE70-\uFEFF]/.test(strong[0]);
    },
    // Draws a text into its own canvas: lines lined up by `align` (-1, 0, 1), an outline behind the letters,
    // shrunk to fit a box when one is given.
    // The metrics of a size of the text's font: the height of a line and the outline's width.
    metrics: function(probe, face, size, outline) {
      probe.font = face.replace('%', size);
      const m = probe.measureText('Hg');
      const ascent = m.fontBoundingBoxAscent || size * 0.9, descent = m.fontBoundingBoxDescent || size * 0.3;
      const edge = outline ? Math.max(1, Math.floor(size / 14)) : 0;
      return {ascent, edge, lineSkip: Math.ceil(ascent + descent) + 2 * edge};
    },
    face: function(language, text, bold) { return (bold ? 'bold ' : '') + '%px ' + LustraPage.fonts(language, text); },
    // The game has fitted the text to its box already (wrapped and sized, with the measurements below).
    paintText: function(text, language, px, bold, fill, outline, align) {
      const probe = LustraPage.draw();
      const lines = text.split('\n');
      const face = LustraPage.face(language, text, bold);
      const size = px;
      const {ascent, edge, lineSkip} = LustraPage.metrics(probe, face, size, outline);
      const widths = lines.map(l => probe.measureText(l).width);
      const width = Math.ceil(Math.max(...widths)) + 2 * edge;
      const height = lineSkip * lines.length;
      if (width <= 0) return null;
      const canvas = document.createElement('canvas');
      canvas.width = width;
      canvas.height = height;
      const c = canvas.getContext('2d');
      c.font = face.replace('%', size);
      c.textBaseline = 'alphabetic';
      c.textAlign = 'left';
      c.direction = LustraPage.rightToLeft(text) ? 'rtl' : 'ltr';
      c.lineJoin = 'round';
      lines.forEach((line, i) => {
        const x = edge + (align < 0 ? 0 : align > 0 ? width - 2 * edge - widths[i] : (width - 2 * edge - widths[i]) / 2);
        const y = i * lineSkip + edge + ascent;
        if (outline) {
          c.strokeStyle = outline;
          c.lineWidth = 2 * edge;
          c.strokeText(line, x, y);
        }
        c.fillStyle = fill;
        c.fillText(line, x, y);
      });
      return {canvas, width, height, frame: 0};
    },
  },

  lustra_canvas_fit__deps: ['$LustraPage'],
  lustra_canvas_fit: function(widthOut, heightOut) {
    LustraPage.draw();
    const canvas = LustraPage.canvas, ratio = LustraPage.ratio();
    const w = Math.max(1, Math.round(canvas.clientWidth * ratio)), h = Math.max(1, Math.round(canvas.clientHeight * ratio));
    if (canvas.width !== w || canvas.height !== h) {
      canvas.width = w;  // which clears it
      canvas.height = h;
      LustraPage.changes++;
    }
    Module.canvasRatio = ratio;
    HEAP32[widthOut >> 2] = w;
    HEAP32[heightOut >> 2] = h;
  },

  // A point of the page (CSS pixels from the window's corner) on the canvas, in device pixels. A phone held on its
  // side shows the canvas turned back by Module.pageTurn degrees (index.html), so the point is turned with it.
  lustra_page_point__deps: ['$LustraPage'],
  lustra_page_point: function(x, y, out) {
    LustraPage.draw();
    const box = LustraPage.canvas.getBoundingClientRect(), ratio = LustraPage.ratio();
    const across = x - box.left, down = y - box.top, turn = Module.pageTurn || 0;
    const point = turn === -90 ? [box.height - down, across] : turn === 90 ? [down, box.width - across]
      : [across, down];
    HEAPF32[out >> 2] = point[0] * ratio;
    HEAPF32[(out >> 2) + 1] = point[1] * ratio;
  },

  lustra_device_ratio__deps: ['$LustraPage'],
  lustra_device_ratio: function() { return LustraPage.ratio(); },

  // Draws the canvas with fewer pixels (`scale` of the device's, the page stretching them over the same place).
  lustra_canvas_scale__deps: ['$LustraPage'],
  lustra_canvas_scale: function(scale) { LustraPage.scale = scale; },
  lustra_canvas_changes__deps: ['$LustraPage'],
  // With Module.drawEveryFrame (set by a measurement) every frame counts as changed and is drawn whole.
  lustra_canvas_changes: function() { return Module.drawEveryFrame ? -1 - LustraPage.frame : LustraPage.changes; },

  // The kept layer: drawings between begin and end go into a canvas of the screen's size, which the copy then
  // draws onto the screen (or its box) in one opaque copy.
  lustra_layer_begin__deps: ['$LustraPage'],
  lustra_layer_begin: function() {
    const screen = LustraPage.draw(), canvas = LustraPage.canvas;
    if (!LustraPage.layer) LustraPage.layer = document.createElement('canvas');
    const layer = LustraPage.layer;
    if (layer.width !== canvas.width || layer.height !== canvas.height) {
      layer.width = canvas.width;
      layer.height = canvas.height;
    }
    LustraPage.screen = screen;
    LustraPage.context = layer.getContext('2d', {alpha: false});
    return 1;
  },
  lustra_layer_end__deps: ['$LustraPage'],
  lustra_layer_end: function() {
    if (LustraPage.screen) LustraPage.context = LustraPage.screen;
    LustraPage.screen = null;
  },
  lustra_layer_draw__deps: ['$LustraPage'],
  lustra_layer_draw: function(x, y, w, h) {
    const layer = LustraPage.layer, canvas = LustraPage.canvas;
    if (!layer || layer.width !== canvas.width || layer.height !== canvas.height) return 0;
    if (w > 0) LustraPage.draw().drawImage(layer, x, y, w, h, x, y, w, h);
    else LustraPage.draw().drawImage(layer, 0, 0);
    return 1;
  },

  // A frame drawn only where it changed: each box clipped in turn, on the screen's own context.
  lustra_clip__deps: ['$LustraPage'],
  lustra_clip: function(x, y, w, h) {
    const c = LustraPage.draw();
    if (LustraPage.clipped) c.restore();
    LustraPage.clipped = w > 0;
    if (!LustraPage.clipped) return;
    c.save();
    c.beginPath();
    c.rect(x, y, w, h);
    c.clip();
  },

  lustra_clear__deps: ['$LustraPage'],
  lustra_clear: function(r, g, b) {
    const c = LustraPage.draw();
    c.fillStyle = LustraPage.colour(r, g, b, 1);
    c.fillRect(0, 0, LustraPage.canvas.width, LustraPage.canvas.height);
  },

  lustra_picture_facts__deps: ['$LustraPage'],
  lustra_picture_facts: function(handle, solidInsetOut, argbOut) {
    const picture = LustraPage.pictures[handle];
    if (!picture || !picture.facts) return -1;
    const facts = picture.facts;
    HEAP32[solidInsetOut >> 2] = facts.solidInset;
    HEAPU32[argbOut >> 2] = facts.argb;
    return (facts.opaque ? 1 : 0) | (facts.plain ? 2 : 0);
  },

  // Starts decoding a picture of the file system; it is drawn from the first frame after it is ready.
  lustra_picture_open__deps: ['$LustraPage'],
  lustra_picture_open: function(pathPtr) {
    const handle = LustraPage.pictures.length;
    const picture = {bitmap: null, width: 0, height: 0};
    LustraPage.pictures.push(picture);
    const name = UTF8ToString(pathPtr);
    const decode = () => {
      let bytes;
      try {
        bytes = FS.readFile(name);
      } catch (e) {
        return false;
      }
      LustraPage.decoding++;
      createImageBitmap(new Blob([bytes], {type: 'image/png'})).then(bitmap => {
        picture.bitmap = bitmap;
        picture.width = bitmap.width;
        picture.height = bitmap.height;
        LustraPage.changes++;  // a frame that drew it before it was here is drawn again
        // Learnt after the frame that shows it: until then the picture is drawn as one that may have holes.
        setTimeout(() => LustraPage.facts(picture), 0);
      }, () => console.warn('cannot decode ' + name)).finally(() => LustraPage.decoding--);
      return true;
    };
    // A picture of the data that arrives while the game plays is drawn once it is here; the page does not wait
    // for it to show the first frame.
    if (Module.later && Module.later.has(name)) {
      Module.waitedFor = (Module.waitedFor || []).concat(name);
      Module.whenArrived.then(decode);
      return handle;
    }
    return decode() ? handle : -1;
  },

  lustra_draw_picture__deps: ['$LustraPage'],
  lustra_draw_picture: function(handle, sx, sy, sw, sh, dx, dy, dw, dh, r, g, b, a, degrees, ax, ay, flipX, flipY) {
    const picture = LustraPage.pictures[handle];
    if (!picture || !picture.bitmap || a <= 0) return;
    const c = LustraPage.draw();
    const turned = LustraPage.turn(c, degrees, ax, ay, flipX, flipY);
    c.globalAlpha = Math.min(1, a);
    c.drawImage(LustraPage.tint(handle, picture, r, g, b), sx, sy, sw, sh, dx, dy, dw, dh);
    c.globalAlpha = 1;
    if (turned) c.restore();
  },

  lustra_fill__deps: ['$LustraPage'],
  lustra_fill: function(x, y, w, h, r, g, b, a, degrees) {
    const c = LustraPage.draw();
    const turned = LustraPage.turn(c, degrees, x + w / 2, y + h / 2, 0, 0);
    c.fillStyle = LustraPage.colour(r, g, b, a);
    c.fillRect(x, y, w, h);
    if (turned) c.restore();
  },

  // A text drawn at `px` pixels into a picture kept while it is shown: a handle among the pictures, with its size.
  // The measurements the game's fitting rule asks for: the width of one line of a text, and a line's height.
  lustra_text_width__deps: ['$LustraPage'],
  lustra_text_width: function(linePtr, languagePtr, px, bold, outline) {
    const line = UTF8ToString(linePtr), probe = LustraPage.draw();
    const {edge} = LustraPage.metrics(probe, LustraPage.face(UTF8ToString(languagePtr), line, bold), px, outline);
    return probe.measureText(line).width + 2 * edge;
  },
  lustra_text_line_height__deps: ['$LustraPage'],
  lustra_text_line_height: function(languagePtr, px, bold, outline) {
    const probe = LustraPage.draw();
    return LustraPage.metrics(probe, LustraPage.face(UTF8ToString(languagePtr), '', bold), px, outline).lineSkip;
  },

  lustra_text_open__deps: ['$LustraPage'],
  lustra_text_open: function(textPtr, languagePtr, px, bold, r, g, b, or, og, ob, oa, align, boxW, boxH, sizeOut) {
    const text = UTF8ToString(textPtr), language = UTF8ToString(languagePtr);
    const fill = LustraPage.colour(r, g, b, 1), outline = oa > 0 ? LustraPage.colour(or, og, ob, oa) : '';
    const key = [text, language, px, bold, fill, outline, align, boxW, boxH].join('\u0001');
    let entry = LustraPage.texts.get(key);
    if (entry === undefined) {
      entry = LustraPage.paintText(text, language, px, bold, fill, outline, align);
      if (entry) {
        // A handle is never given to another text, so no tinted copy of an old one is taken for it.
        entry.handle = LustraPage.pictures.length;
        LustraPage.pictures.push({bitmap: entry.canvas, width: entry.width, height: entry.height});
      }
      LustraPage.texts.set(key, entry);
    }
    if (!entry) return -1;
    entry.frame = LustraPage.frame;
    HEAP32[sizeOut >> 2] = entry.width;
    HEAP32[(sizeOut >> 2) + 1] = entry.height;
    return entry.handle;
  },

  // The page shows the canvas from the first frame drawn whole, with every picture it asked for decoded; texts
  // not shown for a few seconds are let go.
  lustra_end_frame__deps: ['$LustraPage'],
  lustra_end_frame: function() {
    LustraPage.frame++;
    if (!LustraPage.revealed && LustraPage.decoding === 0) {
      LustraPage.revealed = true;
      if (Module.onFirstFrame) Module.onFirstFrame();
    }
    if (LustraPage.frame % 120 !== 0) return;
    LustraPage.texts.forEach((entry, key) => {
      if (entry && LustraPage.frame - entry.frame <= 300) return;
      if (entry) LustraPage.pictures[entry.handle] = null;
      LustraPage.texts.delete(key);
    });
  },

  $LustraSound: {
    context: null,
    buffers: null,   // a Map path -> AudioBuffer, or a promise while decoding
    wasRunning: false,  // whether sound played when the page was last hidden
    states: null,    // a Map channel -> {source, gain, muted, playing, wanted}
    start: function() {
      if (LustraSound.context) return LustraSound.context;
      const Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return null;
      LustraSound.context = new Context();
      LustraSound.buffers = new Map();
      // Browsers let sound start only from a touch or a key: the first one wakes it and starts the music.
      const wake = () => LustraSound.context.resume().then(() => {
        LustraSound.channels().forEach((state, channel) => {
          if (state.wanted && !state.source) LustraSound.begin(channel, state);
        });
      });
      ['pointerdown', 'touchend', 'keydown'].forEach(kind => window.addEventListener(kind, wake, {capture: true}));
      // A hidden page is silent: the music stops with it and goes on where it was when the page is shown again.
      document.addEventListener('visibilitychange', () => {
        const context = LustraSound.context;
        if (document.hidden) {
          LustraSound.wasRunning = context.state === 'running';
          if (LustraSound.wasRunning) context.suspend();
        } else if (LustraSound.wasRunning) {
          context.resume();
        }
      });
      return LustraSound.context;
    },
    channels: function() {
      if (!LustraSound.states) LustraSound.states = new Map();
      return LustraSound.states;
    },
    channel: function(channel) {
      let state = LustraSound.channels().get(channel);
      if (!state) {
        state = {source: null, gain: null, muted: false, playing: false, wanted: null};
        LustraSound.channels().set(channel, state);
      }
      return state;
    },
    buffer: function(path) {
      const known = LustraSound.buffers.get(path);
      if (known) return known;
      if (Module.later && Module.later.has(path)) {
        Module.waitedFor = (Module.waitedFor || []).concat(path);
        const arriving = Module.whenArrived.then(() => {
          LustraSound.buffers.delete(path);
          return LustraSound.buffer(path);
        });
        LustraSound.buffers.set(path, arriving);
        return arriving;
      }
      let bytes;
      try {
        bytes = FS.readFile(path);
      } catch (e) {
        return null;
      }
      const decoding = LustraSound.context.decodeAudioData(bytes.slice().buffer).then(decoded => {
        LustraSound.buffers.set(path, decoded);
        return decoded;
      });
      LustraSound.buffers.set(path, decoding);
      return decoding;
    },
    begin: function(channel, state) {
      const context = LustraSound.context, wanted = state.wanted;
      const buffer = LustraSound.buffer(wanted.path);
      if (!buffer) {
        state.wanted = null;
        state.playing = false;
        return;
      }
      if (buffer instanceof Promise) {
        buffer.then(() => { if (state.wanted === wanted) LustraSound.begin(channel, state); });
        return;
      }
      if (context.state !== 'running') {
        // A one-shot before the first touch is lost; a loop waits for it.
        if (!wanted.loop) {
          state.wanted = null;
          state.playing = false;
        }
        return;
      }
      const source = context.createBufferSource();
      source.buffer = buffer;
      source.loop = wanted.loop;
      state.gain = state.gain || context.createGain();
      state.gain.gain.value = state.muted ? 0 : 1;
      source.connect(state.gain);
      state.gain.connect(context.destination);
      source.onended = () => {
        if (state.source !== source) return;
        state.source = null;
        state.wanted = null;
        state.playing = false;
      };
      state.source = source;
      source.start();
    },
    halt: function(state) {
      const source = state.source;
      state.source = null;
      if (source) source.stop();
    },
  },

  lustra_sound_play__deps: ['$LustraSound'],
  lustra_sound_play: function(channel, pathPtr, loop) {
    if (!LustraSound.start()) return;
    const state = LustraSound.channel(channel);
    LustraSound.halt(state);
    state.wanted = {path: UTF8ToString(pathPtr), loop: loop !== 0};
    state.playing = true;
    LustraSound.begin(channel, state);
  },

  lustra_sound_stop__deps: ['$LustraSound'],
  lustra_sound_stop: function(channel) {
    const state = LustraSound.channel(channel);
    LustraSound.halt(state);
    state.wanted = null;
    state.playing = false;
  },

  lustra_sound_mute__deps: ['$LustraSound'],
  lustra_sound_mute: function(channel, mute) {
    const state = LustraSound.channel(channel);
    state.muted = mute !== 0;
    if (state.gain) state.gain.gain.value = state.muted ? 0 : 1;
  },

  lustra_sound_playing__deps: ['$LustraSound'],
  lustra_sound_playing: function(channel) {
    const state = LustraSound.channels().get(channel);
    return state && state.playing ? 1 : 0;
  },

  // The save: one text in the page's local storage, replaced whole at each commit so a commit is all or nothing.
  // Texts cross as UTF-8 bytes with their length, so a stray zero in a damaged save is kept as it is.
  lustra_store_read__deps: ['malloc'],
  lustra_store_read: function(keyPtr, lengthOut) {
    let text = null;
    try {
      text = window.localStorage.getItem(UTF8ToString(keyPtr));
    } catch (e) {
      console.warn('the saved game cannot be read: ' + e);
    }
    if (text === null) return 0;
    const bytes = new TextEncoder().encode(text), at = _malloc(bytes.length + 1);
    HEAPU8.set(bytes, at);
    HEAP32[lengthOut >> 2] = bytes.length;
    return at;
  },

  // A tab that no longer holds the turn to play (another tab took it while this one was frozen) writes nothing
  // and stops; the page tells the player.
  lustra_store_write: function(keyPtr, textPtr, length) {
    if (Module.tabHolds && !Module.tabHolds()) {
      if (Module.onSuperseded) Module.onSuperseded();
      return 0;
    }
    try {
      const text = new TextDecoder().decode(HEAPU8.subarray(textPtr, textPtr + length));
      window.localStorage.setItem(UTF8ToString(keyPtr), text);
      return 1;
    } catch (e) {
      return 0;
    }
  },

  lustra_page_bar_share: function() { return Module.barShare || 0; },

  // A line the page keeps at the top of the screen until it is taken away (an empty text).
  lustra_page_banner: function(textPtr) {
    const banner = document.getElementById('banner');
    if (!banner) return;
    const text = UTF8ToString(textPtr);
    banner.textContent = text;
    banner.dir = 'auto';
    banner.style.display = text ? 'block' : 'none';
  },

  // The screen's safe-area insets (top, right, bottom, left) in device pixels, as the page's CSS reads them, on
  // the canvas's own sides: turned back by a quarter (Module.pageTurn), the screen's left side is the game's top.
  lustra_safe_insets__deps: ['$LustraPage'],
  lustra_safe_insets: function(out) {
    const probe = document.getElementById('insets'), ratio = LustraPage.ratio();
    const style = probe ? getComputedStyle(probe) : null;
    const sides = ['paddingTop', 'paddingRight', 'paddingBottom', 'paddingLeft']
      .map(side => (style ? parseFloat(style[side]) || 0 : 0) * ratio);
    const turn = Module.pageTurn || 0, first = turn === -90 ? 3 : turn === 90 ? 1 : 0;
    for (let i = 0; i < 4; ++i) HEAPF32[(out >> 2) + i] = sides[(first + i) % 4];
  },

  // Sharing through the browser's share sheet (Web Share), which opens once the game's call has returned; a
  // picture kept on the server beside the page (Module.apart) is fetched first. Texts go to the clipboard where
  // there is no sheet.
  $LustraShare: {
    kinds: -1,  // what this browser can share, learnt once: 1 texts by the sheet, 2 by the clipboard, 4 pictures
    learn: function() {
      if (LustraShare.kinds >= 0) return LustraShare.kinds;
      let kinds = 0;
      if (navigator.share) kinds |= 1;
      else if (window.isSecureContext && navigator.clipboard && navigator.clipboard.writeText) kinds |= 2;
      try {
        const probe = new File([new Uint8Array(8)], 'jewel.png', {type: 'image/png'});
        if (navigator.share && navigator.canShare && navigator.canShare({files: [probe]})) kinds |= 4;
      } catch (e) {}
      return (LustraShare.kinds = kinds);
    },
    // The player closing the sheet is no failure; a picture that could not be fetched is told.
    failed: function(picture, error) {
      if (error && error.name === 'AbortError') return;
      console.warn('not shared: ' + error);
      if (picture && Module._lustra_share_failed) Module._lustra_share_failed();
    },
  },

  lustra_share_kinds__deps: ['$LustraShare'],
  lustra_share_kinds: function() { return LustraShare.learn(); },

  lustra_share_picture__deps: ['$LustraShare'],
  lustra_share_picture: function(pathPtr) {
    if (!(LustraShare.learn() & 4)) return 0;
    const path = UTF8ToString(pathPtr), name = 'lustra-' + path.slice(path.lastIndexOf('/') + 1);
    let picture;
    if (Module.apart && Module.apart.has(path)) {
      picture = fetch(path.slice(1)).then(response => {
        if (!response.ok) throw new Error(path + ': ' + response.status);
        return response.blob();
      });
    } else {
      try {
        picture = Promise.resolve(new Blob([FS.readFile(path)]));
      } catch (e) {
        return 0;
      }
    }
    picture.then(blob => navigator.share({files: [new File([blob], name, {type: 'image/png'})]}))
      .catch(error => LustraShare.failed(true, error));
    return 1;
  },

  lustra_share_text__deps: ['$LustraShare'],
  lustra_share_text: function(textPtr) {
    const kinds = LustraShare.learn(), text = UTF8ToString(textPtr);
    if (kinds & 1) {
      navigator.share({text}).catch(error => LustraShare.failed(false, error));
      return 1;
    }
    if (kinds & 2) {
      navigator.clipboard.writeText(text).catch(error => LustraShare.failed(false, error));
      return 2;
    }
    return 0;
  },

  lustra_open_address: function(addressPtr) {
    const opened = window.open(UTF8ToString(addressPtr), '_blank');
    if (!opened) return 0;
    opened.opener = null;  // the opened page cannot reach back into the game
    return 1;
  },
  lustra_vibrate: function(milliseconds) {
    if (typeof navigator.vibrate === 'function') navigator.vibrate(milliseconds);
  },
});
