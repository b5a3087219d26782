// The page's side of the game as a tablet app (psPage): the code fetched gzipped, the packs
// (the menus' before the game starts, the rest once the menus show, an operation's card asking
// for its own first, only the game's language's praise), the service worker that keeps the
// build for offline play and the change to a new build, the screen kept on while an operation
// plays, full screen on the first touch, and the hold a test driver puts on the headless clock.
// index.html sets window.psConfig (the build and its packs, written by make_site.py) first.
'use strict';
var psPage = (function() {
  var config = window.psConfig;
  var base = config.base;
  var packs = {};
  var queue = [];  // pack names still to fetch, in order
  var fetching = null;
  var preparing = false;  // the menus showed; the service worker is not settled yet
  var started = false;
  var language = 'en';
  var hadWorker = !!(navigator.serviceWorker && navigator.serviceWorker.controller);
  var said = {};

  function say(text) { console.log('page: ' + text); }
  function sayOnce(key, text) {
    if (said[key]) return;
    said[key] = true;
    say(text);
  }
  var sleep = function(ms) { return new Promise(function(r) { setTimeout(r, ms); }); };

  Object.keys(config.packs).forEach(function(name) {
    packs[name] = {name: name, info: config.packs[name], state: 'waiting', got: 0,
                   reported: false, arrived: null};
    packs[name].here = new Promise(function(r) { packs[name].arrived = r; });
  });

  function packName(name) { return name === 'praise' ? 'praise-' + language : name; }
  function partPacks(part) {
    return (config.parts[part] || []).map(packName).filter(function(n) { return packs[n]; });
  }

  // The bytes of a build file, their number and SHA-256 checked against the build's table:
  // a short read or another build's file never reaches the game.
  async function download(url, info, onBytes) {
    var response = await fetch(base + url);
    if (!response.ok) throw new Error('HTTP ' + response.status);
    var reader = response.body.getReader(), chunks = [], got = 0;
    try {
      for (;;) {
        var step = await reader.read();
        if (step.done) break;
        chunks.push(step.value);
        got += step.value.length;
        if (onBytes) onBytes(got);
      }
    } catch (e) {
      throw new Error('cut short at ' + got + ' of ' + info.bytes + ' bytes');
    }
    if (got !== info.bytes) throw new Error('cut short at ' + got + ' of ' + info.bytes + ' bytes');
    var bytes = new Uint8Array(got), at = 0;
    chunks.forEach(function(c) { bytes.set(c, at); at += c.length; });
    if (window.crypto && crypto.subtle) {
      var sum = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
      var hex = Array.prototype.map.call(sum, function(b) {
        return (b < 16 ? '0' : '') + b.toString(16);
      }).join('');
      if (hex !== info.sha256) throw new Error('it is not the file of build ' + config.build);
    }
    return bytes;
  }

  async function gunzip(bytes) {
    var stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'));
    return new Uint8Array(await new Response(stream).arrayBuffer());
  }

  function install(pack, bytes) {
    pack.info.files.forEach(function(f) {
      var dir = f[0].slice(0, f[0].lastIndexOf('/'));
      if (dir) FS.mkdirTree(dir);
      FS.writeFile(f[0], bytes.subarray(f[1], f[1] + f[2]));
    });
  }

  async function fetchPack(pack) {
    pack.state = 'loading';
    pack.got = 0;
    try {
      var bytes = await download(pack.info.url, pack.info, function(n) { pack.got = n; });
      if (pack.info.gzip) bytes = await gunzip(bytes);
      install(pack, bytes);
      pack.state = 'here';
      pack.arrived();
    } catch (e) {
      pack.state = 'failed';
      pack.reported = false;
      say('the pack "' + pack.name + '" could not be fetched (' + e.message + ')' +
          (pack.name === config.first ? '; trying again' : '; its card offers to try again'));
    }
  }

  function pump() {
    if (fetching || !queue.length) return;
    var pack = packs[queue.shift()];
    if (pack.state === 'here') return pump();
    fetching = pack;
    fetchPack(pack).then(function() {
      fetching = null;
      if (!queue.length && started && everyPack()) sayOnce('all', 'every pack is here');
      pump();
    });
  }

  function ask(names, first) {
    names.slice().reverse().forEach(function(n) {
      var i = queue.indexOf(n);
      if (i >= 0) queue.splice(i, 1);
      if (packs[n].state !== 'here' && fetching !== packs[n]) {
        if (first) queue.unshift(n);
        else queue.push(n);
      }
    });
    pump();
  }

  function everyPack() {
    return [config.first].concat(config.later).map(packName).every(function(n) {
      return !packs[n] || packs[n].state === 'here';
    });
  }

  // --- the service worker: an offline copy of this build, and word of a newer one

  var sw = navigator.serviceWorker;
  var changed = false;  // another worker took over while the page ran
  var served = false;  // this build's worker serves the page
  var ours = null, ourWorker = new Promise(function(r) { ours = r; });

  function heard(event) {
    var m = event.data || {};
    (m.lines || []).forEach(function(l) { console.log(l); });
    if (m.build === config.build) {
      served = true;
      return ours();
    }
    if (!m.build || !changed) return;
    if (everyPack()) {
      sayOnce('next', 'build ' + m.build + ' is ready; it starts when the page opens next');
    } else {
      say('build ' + m.build + ' replaces build ' + config.build + '; starting again with it');
      location.reload();
    }
  }

  function askWorker() {
    if (sw && sw.controller) sw.controller.postMessage({hello: config.build});
  }

  if (sw) {
    sw.addEventListener('message', heard);
    sw.addEventListener('controllerchange', function() {
      changed = hadWorker;
      hadWorker = true;
      askWorker();
    });
  }

  // Settled when this build's worker serves the page, or when there will be none.
  async function keepOffline() {
    if (!sw) {
      say('no offline copy: this browser has no service workers; the game plays online');
      return;
    }
    // The browser looks for a newer worker itself each time the page opens.
    if (served) return;
    var registration;
    try {
      registration = await sw.register('sw.js');
    } catch (e) {
      say('no offline copy: the browser refused the service worker (' + (e.name || e) +
          '); the game plays online');
      return;
    }
    askWorker();
    var worker = registration.installing || registration.waiting;
    var gaveUp = new Promise(function(r) {
      if (!worker) return;
      worker.addEventListener('statechange', function() {
        if (worker.state !== 'redundant') return;
        say('no offline copy: the service worker could not keep the game; the game plays online');
        r();
      });
    });
    await Promise.race([ourWorker, gaveUp, sleep(5000)]);
  }

  // --- the screen kept on, full screen and portrait

  var awake = {want: false, lock: null};
  function lockScreen() {
    if (!awake.want || awake.lock || document.hidden) return;
    if (!navigator.wakeLock) {
      sayOnce('wake', 'the screen may dim while an operation plays: this browser cannot keep it on');
      return;
    }
    awake.lock = 'asked';
    navigator.wakeLock.request('screen').then(function(lock) {
      awake.lock = lock;
      lock.addEventListener('release', function() { if (awake.lock === lock) awake.lock = null; });
      if (!awake.want) lock.release();
    }, function(e) {
      awake.lock = null;
      sayOnce('wake', 'the screen may dim while an operation plays: the browser did not keep it on (' +
              (e.name || e) + ')');
    });
  }
  document.addEventListener('visibilitychange', lockScreen);

  function fullScreen() {
    var portrait = config.portrait !== false;
    var lockTurn = function() {
      if (screen.orientation && screen.orientation.lock)
        screen.orientation.lock(portrait ? 'portrait' : 'landscape').catch(function() {});
    };
    var installed = matchMedia('(display-mode: fullscreen), (display-mode: standalone)').matches;
    var root = document.documentElement;
    if (installed || document.fullscreenElement || !root.requestFullscreen ||
        !document.fullscreenEnabled)
      return lockTurn();
    root.requestFullscreen({navigationUI: 'hide'}).then(lockTurn, function(e) {
      sayOnce('full', 'full screen refused (' + (e.name || e) + '); the game plays in the page');
    });
  }
  window.addEventListener('touchend', fullScreen, {once: true, capture: true});

  // --- what the game and the test driver call

  // A driver's touches: the browser hands moves over at its next animation frame, so the
  // driver waits until each is here before the clock goes on.
  var driver = {waiting: null, touches: 0, counted: []};
  ['touchstart', 'touchmove', 'touchend', 'touchcancel'].forEach(function(type) {
    window.addEventListener(type, function() {
      ++driver.touches;
      driver.counted = driver.counted.filter(function(w) {
        if (driver.touches < w.n) return true;
        w.resolve();
        return false;
      });
    }, {capture: true, passive: true});
  });
  return {
    // Before the game starts: the menus' pack (tried again until it comes) and stand-ins for
    // the sounds that may arrive late.
    first: async function() {
      say('build ' + config.build);
      askWorker();
      config.soundsLate.forEach(function(n) {
        if (!packs[n]) return;
        packs[n].info.files.forEach(function(f) {
          FS.mkdirTree(f[0].slice(0, f[0].lastIndexOf('/')));
          FS.writeFile(f[0], new Uint8Array(0));
        });
      });
      var pack = packs[config.first];
      for (var wait = 1000; pack.state !== 'here'; wait = Math.min(wait * 2, 8000)) {
        await fetchPack(pack);
        if (pack.state !== 'here') await sleep(wait);
      }
    },
    firstProgress: function() {
      var p = packs[config.first];
      return p.state === 'here' ? 1 : p.got / Math.max(p.info.bytes, 1);
    },
    // The code: gzipped where the browser can unpack it.
    wasm: async function() {
      var w = config.wasm;
      if (typeof DecompressionStream === 'undefined') {
        var plain = await fetch(base + w.plain);
        if (!plain.ok) throw new Error('HTTP ' + plain.status);
        return plain.arrayBuffer();
      }
      return (await gunzip(await download(w.url, w))).buffer;
    },
    menusShown: function() {
      if (preparing || started) return;
      preparing = true;
      keepOffline().then(function() {
        started = true;
        preparing = false;
        ask(config.later.map(packName), false);
        if (!queue.length && !fetching && everyPack()) sayOnce('all', 'every pack is here');
      });
    },
    busy: function() { return preparing || (started && (fetching !== null || queue.length > 0)); },
    need: function(part) {
      var names = partPacks(part);
      var failed = names.filter(function(n) { return packs[n].state === 'failed'; });
      var fresh = failed.filter(function(n) { return !packs[n].reported; });
      if (fresh.length) {
        fresh.forEach(function(n) { packs[n].reported = true; });
        return {state: 2, fraction: 0};
      }
      var missing = names.filter(function(n) { return packs[n].state !== 'here'; });
      if (!missing.length) return {state: 0, fraction: 1};
      missing.forEach(function(n) { if (packs[n].state === 'failed') packs[n].state = 'waiting'; });
      ask(missing, true);
      var got = 0, all = 0;
      names.forEach(function(n) {
        var p = packs[n];
        all += p.info.bytes;
        got += p.state === 'here' ? p.info.bytes : p.got;
      });
      return {state: 1, fraction: all ? got / all : 0};
    },
    // English is at the top of the pack: it has no folder of its own.
    choosePraise: function(code) {
      if (!code || code === 'en' || !packs['praise-' + code]) return false;
      language = code;
      FS.mkdirTree('/pack/DATA/' + code);
      return true;
    },
    // A sound file that is only a stand-in yet: when its pack is here.
    arrival: function(path) {
      for (var i = 0; i < config.soundsLate.length; ++i) {
        var p = packs[config.soundsLate[i]];
        if (!p || p.state === 'here') continue;
        if (p.info.files.some(function(f) { return f[0] === path; })) return p.here;
      }
      return null;
    },
    keepAwake: function(on) {
      awake.want = on;
      if (on) return lockScreen();
      if (awake.lock && awake.lock !== 'asked') awake.lock.release();
      awake.lock = null;
    },
    // The driver's hold: the headless clock runs up to `time` and the promise resolves there.
    runTo: function(time) {
      return new Promise(function(resolve) {
        driver.waiting = resolve;
        Module['_ps_web_run_until'](time);
      });
    },
    touchesHere: function(n) {
      return new Promise(function(resolve) {
        if (driver.touches >= n) return resolve();
        driver.counted.push({n: n, resolve: resolve});
      });
    },
    reached: function(time) {
      var r = driver.waiting;
      driver.waiting = null;
      if (r) r(time);
    },
  };
})();
