// Web Audio for the browser backend: the music and the effects as voices (a decoded buffer
// played from an offset through its own gain and pan), paused by remembering where they were.
// Files come from the page's packed file system; each is decoded once. A browser that holds
// sound back until the first touch is told once to ps_web_audio_held(), and sound starts on
// the first touch, click or key. A sound whose pack the page still fetches plays once it is here.
mergeInto(LibraryManager.library, {
  $psAudio__deps: ['$FS'],
  $psAudio: {
    ctx: null,
    music: null,
    musicGain: null,
    effectsGain: null,
    buffers: {},
    voices: {},
    nextId: 1,
    context: function() {
      if (psAudio.ctx) return psAudio.ctx;
      var Ctx = window.AudioContext || window.webkitAudioContext;
      if (!Ctx) return null;
      var ctx = new Ctx();
      psAudio.ctx = ctx;
      psAudio.musicGain = ctx.createGain();
      psAudio.musicGain.connect(ctx.destination);
      psAudio.effectsGain = ctx.createGain();
      psAudio.effectsGain.connect(ctx.destination);
      if (ctx.state === 'suspended') {
        _ps_web_audio_held();
        var wake = function() {
          ctx.resume();
          ['pointerdown', 'touchend', 'keydown'].forEach(function(t) {
            window.removeEventListener(t, wake, true);
          });
        };
        ['pointerdown', 'touchend', 'keydown'].forEach(function(t) {
          window.addEventListener(t, wake, true);
        });
      }
      return ctx;
    },
    buffer: function(path) {
      if (!psAudio.buffers[path]) {
        var ctx = psAudio.ctx;
        // A sound whose pack is still on its way is decoded when it is here.
        var page = Module['psPage'];
        var arrival = (page && page.arrival(path)) || Promise.resolve();
        psAudio.buffers[path] = arrival.then(function() { return new Promise(function(resolve) {
          var bytes;
          try {
            bytes = FS.readFile(path);
          } catch (e) {
            console.log('audio: ' + path + ' cannot be read; silent');
            return resolve(null);
          }
          var copy = bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength);
          ctx.decodeAudioData(copy, resolve, function() {
            console.log('audio: ' + path + ' cannot be decoded; silent');
            resolve(null);
          });
        }); });
      }
      return psAudio.buffers[path];
    },
    // A voice: {buffer, loop, pitch, gain node, source, startedAt, offset, paused, gone}, heard
    // through the music's or the effects' volume.
    voice: function(path, loop, pitch, pan, gain, music) {
      var ctx = psAudio.context();
      if (!ctx) return null;
      var out = music ? psAudio.musicGain : psAudio.effectsGain;
      var v = {loop: loop, pitch: pitch, offset: 0, paused: false, gone: false, source: null};
      v.gain = ctx.createGain();
      v.gain.gain.value = gain;
      var tail = v.gain;
      if (pan !== 0 && ctx.createStereoPanner) {
        var p = ctx.createStereoPanner();
        p.pan.value = Math.max(-1, Math.min(1, pan));
        v.gain.connect(p);
        tail = p;
      }
      tail.connect(out);
      psAudio.buffer(path).then(function(b) {
        v.buffer = b;
        if (b && !v.paused && !v.gone) psAudio.start(v);
      });
      return v;
    },
    start: function(v) {
      var ctx = psAudio.ctx;
      var s = ctx.createBufferSource();
      s.buffer = v.buffer;
      s.loop = v.loop;
      s.playbackRate.value = v.pitch;
      s.connect(v.gain);
      var at = v.loop ? v.offset % v.buffer.duration : v.offset;
      if (!v.loop && at >= v.buffer.duration) return psAudio.end(v);
      s.onended = function() {
        if (v.source === s && !v.loop) psAudio.end(v);
      };
      v.startedAt = ctx.currentTime - at / v.pitch;
      v.source = s;
      s.start(0, at);
    },
    halt: function(v) {
      if (!v.source) return;
      var s = v.source;
      v.source = null;
      v.offset = (psAudio.ctx.currentTime - v.startedAt) * v.pitch;
      s.onended = null;
      s.stop();
    },
    end: function(v) {
      v.gone = true;
      psAudio.halt(v);
      v.gain.disconnect();
      if (v.id) delete psAudio.voices[v.id];
    },
    pause: function(v) {
      if (v.paused) return;
      v.paused = true;
      psAudio.halt(v);
    },
    resume: function(v) {
      if (!v.paused) return;
      v.paused = false;
      if (v.buffer && !v.gone) psAudio.start(v);
    },
  },

  ps_web_music_play__deps: ['$psAudio'],
  ps_web_music_play: function(pathPtr, loop) {
    if (psAudio.music) psAudio.end(psAudio.music);
    psAudio.music = psAudio.voice(UTF8ToString(pathPtr), !!loop, 1, 0, 1, true);
  },
  ps_web_music_stop__deps: ['$psAudio'],
  ps_web_music_stop: function() {
    if (psAudio.music) psAudio.end(psAudio.music);
    psAudio.music = null;
  },
  ps_web_music_pause__deps: ['$psAudio'],
  ps_web_music_pause: function(paused) {
    if (!psAudio.music) return;
    if (paused) psAudio.pause(psAudio.music);
    else psAudio.resume(psAudio.music);
  },
  ps_web_volume__deps: ['$psAudio'],
  ps_web_volume: function(music, v) {
    if (!psAudio.context()) return;
    (music ? psAudio.musicGain : psAudio.effectsGain).gain.value = Math.max(0, Math.min(1, v));
  },
  ps_web_effect_play__deps: ['$psAudio'],
  ps_web_effect_play: function(pathPtr, loop, pitch, pan, gain) {
    if (!psAudio.context()) return 0;
    var v = psAudio.voice(UTF8ToString(pathPtr), !!loop, pitch > 0 ? pitch : 1, pan, gain, false);
    v.id = psAudio.nextId++;
    psAudio.voices[v.id] = v;
    return v.id;
  },
  ps_web_effect_stop__deps: ['$psAudio'],
  ps_web_effect_stop: function(id) {
    var v = psAudio.voices[id];
    if (v) psAudio.end(v);
  },
  // 0 pause, 1 resume, 2 stop: every effect at once.
  ps_web_effects_all__deps: ['$psAudio'],
  ps_web_effects_all: function(what) {
    Object.keys(psAudio.voices).forEach(function(id) {
      var v = psAudio.voices[id];
      [psAudio.pause, psAudio.resume, psAudio.end][what](v);
    });
  },
});
