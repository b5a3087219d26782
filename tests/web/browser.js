#!/usr/bin/env node
// Plays the game's page in headless chromium and writes what a tester would read: the console
// lines (one a line, as the headless runner logs them), the exit code of the run, and on request
// a screenshot of the canvas as the browser shows it. It serves the page from 127.0.0.1 itself
// and drives chromium over the DevTools protocol on a pipe: node's own modules only.
//
//   node browser.js --root DIR [--mount /scripts=DIR] --query 'QUERY' --log FILE
//                   [--screenshot FILE] [--compare PNG] [--page-file PATH] [--timeout S]
//                   [--lose-context S] [--storage TEXT] [--deny-storage] [--storage-full]
//                   [--hold-audio] [--measure] [--steps FILE] [--drive SCRIPT]
//                   [--first-visit QUERY] [--offline] [--next-build] [--half-cache]
//                   [--deny-worker] [--fail-pack NAME:N] [--cut-pack NAME:N] [--then QUERY]
//
// --compare checks the screenshot against another PNG with the golden tests' tolerance;
// --page-file takes the screenshot from that file of the page's own (a --screenshot the game
// wrote) instead of the canvas.
// --lose-context S loses the WebGL context S seconds (real time) after the first frame and
// gives it back a second later. --storage puts TEXT in local storage before the page loads;
// --deny-storage makes local storage throw (as in private mode), --storage-full makes every
// write to it fail as a full storage does; --hold-audio keeps the
// browser's autoplay rule (sound waits for a touch). --measure prints the load figures (bytes
// fetched before the main screen, page open to the first frame and to the main screen).
// --first-visit opens the page once with QUERY first and waits until it holds every pack and
// its offline copy is kept; then, before the test's own visit, --offline stops the server and
// puts DevTools in offline mode (scripts come from the driver itself), --next-build serves the
// same build under another build's name (as a new build would come), --half-cache drops every
// other file of the offline copy. --deny-worker makes the browser refuse the service worker.
// --fail-pack and --cut-pack answer the first N requests for pack NAME with an error, or with
// half its bytes and a closed connection. --then opens the page once more with QUERY after the
// run ends, and the test's result is that run's.
// --drive plays an input script's touches through DevTools' touch emulation in lockstep with
// a --headless page: the page's clock is held before each event's time, the touch is sent,
// and the clock goes on, so each arrives at the frame the script means.
// --steps FILE plays real input through the page, one step a line, then ends the run:
//   wait TEXT          until a console line contains TEXT (at most 60 s)
//   sleep MS
//   click X Y          the left mouse button at page pixels X, Y (origin top-left)
//   touch X Y [X2 Y2]  a finger (and a second one, lifted first) pressed and lifted
//   key Escape         a key pressed and released
//   back               the browser's back gesture (history.back())
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const {spawn} = require('child_process');

const opts = {mounts: [], timeout: 300, faults: []};
function packFault(arg) {
  const [name, times] = arg.split(':');
  return {name, left: Number(times || 1)};
}
for (let i = 2; i < process.argv.length; ++i) {
  const a = process.argv[i];
  const next = () => process.argv[++i];
  const table = {
    '--root': () => { opts.root = next(); },
    '--mount': () => { const [at, dir] = next().split('='); opts.mounts.push({at, dir}); },
    '--query': () => { opts.query = next(); },
    '--log': () => { opts.log = next(); },
    '--screenshot': () => { opts.screenshot = next(); },
    '--compare': () => { opts.compare = next(); },
    '--timeout': () => { opts.timeout = Number(next()); },
    '--lose-context': () => { opts.loseContext = Number(next()); },
    '--storage': () => { opts.storage = next(); },
    '--deny-storage': () => { opts.denyStorage = true; },
    '--storage-full': () => { opts.storageFull = true; },
    '--hold-audio': () => { opts.holdAudio = true; },
    '--measure': () => { opts.measure = true; },
    '--steps': () => { opts.steps = next(); },
    '--drive': () => { opts.drive = next(); },
    '--page-file': () => { opts.pageFile = next(); },
    '--first-visit': () => { opts.firstVisit = next(); },
    '--then': () => { opts.then = next(); },
    '--offline': () => { opts.offline = true; },
    '--next-build': () => { opts.nextBuild = true; },
    '--half-cache': () => { opts.halfCache = true; },
    '--deny-worker': () => { opts.denyWorker = true; },
    '--fail-pack': () => { opts.faults.push({kind: 'fail', ...packFault(next())}); },
    '--cut-pack': () => { opts.faults.push({kind: 'cut', ...packFault(next())}); },
  };
  if (!table[a]) fail(`unknown option ${a}`);
  table[a]();
}
if (!opts.root || opts.query === undefined) fail('--root and --query are needed');

function fail(why) {
  console.error(`browser: ${why}`);
  process.exit(2);
}

const kTypes = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.txt': 'text/plain', '.png': 'image/png',
                '.webmanifest': 'application/manifest+json'};

// The build the root folder holds, and the one --next-build serves in its place: the same files
// under another name.
const build = {};
function readBuild() {
  const m = /b\/([0-9a-f]+)\/page\.js/.exec(fs.readFileSync(path.join(opts.root, 'index.html'), 'utf8'));
  if (!m) fail(`no build named in ${opts.root}/index.html`);
  build.old = m[1];
  build.next = m[1].split('').reverse().join('');
  build.served = build.old;
}
const served = [];  // every path asked for, with the build served then

// Files of the root folder and the mounted folders only; nothing above them.
function serve(req, res) {
  const url = new URL(req.url, 'http://127.0.0.1');
  let rel = decodeURIComponent(url.pathname);
  served.push({rel, build: build.served});
  let base = opts.root;
  for (const m of opts.mounts) {
    if (rel.startsWith(m.at + '/')) {
      base = m.dir;
      rel = rel.slice(m.at.length);
    }
  }
  let rename = null;
  if (build.served !== build.old) {
    if (rel.startsWith(`/b/${build.old}/`)) return res.writeHead(404).end();
    if (rel.startsWith(`/b/${build.next}/`)) rel = `/b/${build.old}/` + rel.slice(build.next.length + 4);
    if (rel === '/' || rel === '/index.html' || rel === '/sw.js') rename = true;
  }
  const root = path.resolve(base);
  const file = path.join(root, path.normalize(rel === '/' ? '/index.html' : rel));
  if (!file.startsWith(root + path.sep)) {
    res.writeHead(403).end();
    return;
  }
  const fault = opts.faults.find((f) => f.left > 0 && path.basename(file).startsWith(f.name + '.pack'));
  fs.readFile(file, (err, data) => {
    if (err) return res.writeHead(404).end();
    if (rename) data = Buffer.from(data.toString('utf8').split(build.old).join(build.next));
    const headers = {'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream',
                     'Cache-Control': 'no-cache', 'Content-Length': data.length};
    if (fault) {
      --fault.left;
      if (fault.kind === 'fail') return res.writeHead(503).end();
      res.writeHead(200, headers);
      res.write(data.subarray(0, data.length >> 1));
      return setTimeout(() => res.destroy(), 100);
    }
    res.writeHead(200, headers);
    res.end(data);
  });
}

function chromiumArgs() {
  const args = ['--headless=new', '--enable-unsafe-swiftshader', '--disable-dev-shm-usage',
                '--remote-debugging-pipe', '--no-first-run', '--no-default-browser-check',
                '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
                `--user-data-dir=${fs.mkdtempSync('/tmp/ps-chromium-')}`,
                '--window-size=768,1024', 'about:blank'];
  if (!opts.holdAudio) args.unshift('--autoplay-policy=no-user-gesture-required');
  if (process.getuid && process.getuid() === 0) args.unshift('--no-sandbox');
  return args;
}

// The DevTools protocol over fds 3 (to chromium) and 4 (from it), messages ending in NUL.
class Devtools {
  constructor(proc) {
    this.out = proc.stdio[3];
    this.nextId = 1;
    this.waiting = new Map();
    this.listeners = [];
    let pending = '';
    proc.stdio[4].on('data', (chunk) => {
      pending += chunk.toString('utf8');
      let end;
      while ((end = pending.indexOf('\0')) >= 0) {
        const msg = JSON.parse(pending.slice(0, end));
        pending = pending.slice(end + 1);
        if (msg.id && this.waiting.has(msg.id)) {
          const {resolve, reject} = this.waiting.get(msg.id);
          this.waiting.delete(msg.id);
          if (msg.error) reject(new Error(`${msg.error.message}`));
          else resolve(msg.result);
        } else if (msg.method) {
          for (const l of this.listeners) l(msg);
        }
      }
    });
  }
  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    const msg = {id, method, params};
    if (sessionId) msg.sessionId = sessionId;
    this.out.write(JSON.stringify(msg) + '\0');
    return new Promise((resolve, reject) => this.waiting.set(id, {resolve, reject}));
  }
  on(fn) { this.listeners.push(fn); }
}

// Runs in the page before its own scripts: the storage cases of the bad-input tests.
function storageSetup() {
  const parts = [];
  if (opts.storage !== undefined)
    parts.push(`localStorage.setItem('pretend-surgery/UserDefault.json', ${JSON.stringify(opts.storage)});`);
  if (opts.denyStorage)
    parts.push(`Object.defineProperty(window, 'localStorage', {get() {
      throw new DOMException('The operation is insecure.', 'SecurityError'); }});`);
  if (opts.denyWorker)
    parts.push(`if (window.ServiceWorkerContainer) ServiceWorkerContainer.prototype.register = function() {
      return Promise.reject(new DOMException('Storage is refused.', 'SecurityError')); };`);
  if (opts.storageFull)
    parts.push(`Storage.prototype.setItem = function() {
      throw new DOMException('The quota has been exceeded.', 'QuotaExceededError'); };`);
  return parts.join('\n');
}

// In the page: how many pixels of two PNGs (data URLs) differ by more than the tolerance.
async function comparePngs(a, b, tolerance) {
  async function pixels(url) {
    const img = await createImageBitmap(await (await fetch(url)).blob());
    const c = new OffscreenCanvas(img.width, img.height);
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    return {w: img.width, h: img.height, d: g.getImageData(0, 0, img.width, img.height).data};
  }
  const [p, q] = [await pixels(a), await pixels(b)];
  if (p.w !== q.w || p.h !== q.h) return {sizes: `${p.w}x${p.h} and ${q.w}x${q.h}`};
  let bad = 0;
  for (let i = 0; i < p.d.length; i += 4) {
    const d = Math.max(Math.abs(p.d[i] - q.d[i]), Math.abs(p.d[i + 1] - q.d[i + 1]),
                       Math.abs(p.d[i + 2] - q.d[i + 2]));
    if (d > tolerance) ++bad;
  }
  return {bad, pixels: p.w * p.h};
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function pressKey(page, key) {
  const k = {key, code: key, windowsVirtualKeyCode: key === 'Escape' ? 27 : 0};
  await page('Input.dispatchKeyEvent', {type: 'keyDown', ...k});
  await page('Input.dispatchKeyEvent', {type: 'keyUp', ...k});
}

// --drive: each event of an input script at its game time, through DevTools' touch emulation.
// Page pixels: the canvas fills the 768 x 1024 page, so a design point (x, y) is at (x, 1024 - y).
async function drive(page, runEnded, waitForLine) {
  const touch = (type, x, y) => page('Input.dispatchTouchEvent', {
    type, touchPoints: type === 'touchEnd' || type === 'touchCancel' ? [] : [{x, y: 1024 - y, id: 0}]});
  const table = {
    down: (x, y) => touch('touchStart', x, y),
    move: (x, y) => touch('touchMove', x, y),
    up: (x, y) => touch('touchEnd', x, y),
    cancel: (x, y) => touch('touchCancel', x, y),
    key: (name) => pressKey(page, name === 'back' ? 'Escape' : name),
  };
  let over = false, touches = 0, slop = 0;
  runEnded.then(() => { over = true; });
  const evaluate = async (expression) => {
    const r = await page('Runtime.evaluate', {expression, awaitPromise: true});
    if (r.exceptionDetails) throw new Error(`--drive: ${expression}: ${r.exceptionDetails.text}`);
  };
  await waitForLine('web: WebGL context', 60);
  for (const raw of fs.readFileSync(opts.drive, 'utf8').split('\n')) {
    const line = raw.replace(/#.*/, '').trim();
    if (!line) continue;
    const [time, verb, a, b] = line.split(/\s+/);
    if (!table[verb]) throw new Error(`--drive: "${line}" is not a touch or a key`);
    await Promise.race([runEnded, evaluate(`psPage.runTo(${Number(time)})`)]);
    if (over) return;
    await table[verb](verb === 'key' ? a : Number(a), Number(b));
    if (verb === 'key') continue;
    // A move within the first few pixels of a touch's start never reaches the page (the
    // browser's touch slop, as on a tablet); every other event must.
    const here = await Promise.race([evaluate(`psPage.touchesHere(${++touches})`).then(() => true),
                                     sleep(verb === 'move' ? 100 : 2000)]);
    if (here) continue;
    if (verb !== 'move') throw new Error(`--drive: the page did not get "${line}"`);
    --touches;
    ++slop;
  }
  await evaluate('Module._ps_web_run_until(1e9)');
  console.log(`browser: ${touches} touch events through the page, ${slop} moves within the touch slop`);
}

// The steps of --steps, through the DevTools input domain (the page's own listeners get them).
async function playSteps(page, lines) {
  const lineSeen = (text) => lines.some((l) => l.includes(text));
  const mouse = (type, x, y) =>
    page('Input.dispatchMouseEvent', {type, x, y, button: 'left', clickCount: 1});
  const touches = (pts) => pts.map(([x, y], id) => ({x, y, id}));
  const table = {
    wait: async (args) => {
      const text = args.join(' '), until = Date.now() + 60000;
      while (!lineSeen(text)) {
        if (Date.now() > until) throw new Error(`no console line with "${text}"`);
        await sleep(50);
      }
    },
    absent: async (args) => {
      const text = args.join(' ');
      if (lineSeen(text)) throw new Error(`a console line with "${text}" came too soon`);
    },
    sleep: async ([ms]) => sleep(Number(ms)),
    click: async ([x, y]) => {
      await mouse('mousePressed', Number(x), Number(y));
      await sleep(100);
      await mouse('mouseReleased', Number(x), Number(y));
    },
    touch: async (a) => {
      const pts = [];
      for (let i = 0; i + 1 < a.length; i += 2) pts.push([Number(a[i]), Number(a[i + 1])]);
      await page('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: touches(pts.slice(0, 1))});
      if (pts.length > 1) await page('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: touches(pts)});
      await sleep(100);
      if (pts.length > 1) await page('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: touches(pts.slice(0, 1))});
      await sleep(100);
      await page('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
    },
    key: async ([key]) => pressKey(page, key),
    back: async () => page('Runtime.evaluate', {expression: 'history.back()'}),
  };
  for (const raw of fs.readFileSync(opts.steps, 'utf8').split('\n')) {
    const line = raw.replace(/#.*/, '').trim();
    if (!line) continue;
    const [verb, ...args] = line.split(/\s+/);
    if (!table[verb]) throw new Error(`--steps: unknown step "${line}"`);
    await table[verb](args);
  }
}

// The page's own file PATH (a screenshot the game wrote), as base64.
async function pageFile(page, file) {
  const {result} = await page('Runtime.evaluate', {returnByValue: true, expression: `(() => {
    const b = Module.FS.readFile(${JSON.stringify(file)});
    let s = '';
    for (let i = 0; i < b.length; i += 0x8000) s += String.fromCharCode.apply(null, b.subarray(i, i + 0x8000));
    return btoa(s);
  })()`});
  return result.value;
}

// Every other file of the page's offline copy goes, the page itself among them.
const kHalveCache = `(async () => {
  for (const name of await caches.keys()) {
    const cache = await caches.open(name);
    const keys = await cache.keys();
    for (let i = 0; i < keys.length; i += 2) await cache.delete(keys[i]);
  }
})()`;
// How many files the page's offline copy holds.
const kCountCache = `(async () => {
  let n = 0;
  for (const name of await caches.keys()) n += (await (await caches.open(name)).keys()).length;
  return n;
})()`;

async function main() {
  readBuild();
  const server = http.createServer(serve);
  const sockets = new Set();
  server.on('connection', (c) => { sockets.add(c); c.on('close', () => sockets.delete(c)); });
  await new Promise((r) => server.listen(0, '127.0.0.1', r));
  const origin = `http://127.0.0.1:${server.address().port}`;
  const chromium = spawn('chromium', chromiumArgs(),
                         {stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe']});
  let chromiumErr = '';
  chromium.stderr.on('data', (d) => { chromiumErr += d; });
  const dt = new Devtools(chromium);
  const lines = [];
  let ended = null, firstFrame = null, mainScreen = null, bytes = 0, bytesToMain = null;
  let opened = Date.now();
  let endRun;
  let runEnded = new Promise((r) => { endRun = r; });

  const {targetId} = await dt.send('Target.createTarget', {url: 'about:blank'});
  const {sessionId} = await dt.send('Target.attachToTarget', {targetId, flatten: true});
  const page = (m, p) => dt.send(m, p, sessionId);
  const lineSeen = (text) => lines.some((l) => l.includes(text));
  const waitForLine = async (text, seconds) => {
    const until = Date.now() + seconds * 1000;
    while (!lineSeen(text)) {
      if (Date.now() > until) throw new Error(`no console line with "${text}" within ${seconds} s`);
      await sleep(50);
    }
  };
  // Counted from the first frame, not from navigation: on a slow machine the page may still be
  // starting two seconds in, and a context lost before the game has one tests nothing.
  const loseContext = () => setTimeout(async () => {
    await page('Runtime.evaluate', {expression: `(() => {
      const ext = Module.canvas.getContext('webgl').getExtension('WEBGL_lose_context');
      ext.loseContext();
      setTimeout(() => ext.restoreContext(), 1000);
    })()`});
  }, opts.loseContext * 1000);
  dt.on((msg) => {
    if (msg.sessionId !== sessionId) return;
    if (msg.method === 'Network.loadingFinished') {
      bytes += msg.params.encodedDataLength;
      return;
    }
    if (msg.method === 'Fetch.requestPaused') {
      // Offline, the scripts come from the driver itself.
      const rel = new URL(msg.params.request.url).pathname;
      const mount = opts.mounts.find((m) => rel.startsWith(m.at + '/'));
      const file = mount && path.join(mount.dir, path.normalize(rel.slice(mount.at.length)));
      const body = file && fs.existsSync(file) ? fs.readFileSync(file) : null;
      page('Fetch.fulfillRequest', {requestId: msg.params.requestId, responseCode: body ? 200 : 404,
                                    body: (body || Buffer.alloc(0)).toString('base64')});
      return;
    }
    if (msg.method === 'Runtime.exceptionThrown') {
      const d = msg.params.exceptionDetails;
      lines.push(`page: uncaught ${d.exception ? d.exception.description : d.text}`);
      return;
    }
    if (msg.method !== 'Runtime.consoleAPICalled') return;
    const text = msg.params.args.map((a) => (a.value !== undefined ? String(a.value) : a.description || '')).join(' ');
    lines.push(text);
    if (firstFrame === null && text.startsWith('web: WebGL context')) {
      firstFrame = Date.now() - opened;
      if (opts.loseContext !== undefined) loseContext();
    }
    if (mainScreen === null && text.includes('scene: MainScreen')) {
      mainScreen = Date.now() - opened;
      bytesToMain = bytes;
    }
    const m = /^web: the run ended with exit code (\d+)/.exec(text);
    if (m) {
      ended = Number(m[1]);
      endRun();
    }
  });
  await page('Runtime.enable');
  await page('Page.enable');
  await page('Network.enable');
  await page('Emulation.setDeviceMetricsOverride',
             {width: 768, height: 1024, deviceScaleFactor: 1, mobile: false,
              screenWidth: 768, screenHeight: 1024});
  if (opts.drive) await page('Emulation.setTouchEmulationEnabled', {enabled: true, maxTouchPoints: 5});
  const setup = storageSetup();
  if (setup) await page('Page.addScriptToEvaluateOnNewDocument', {source: setup});
  const open = async (query) => {
    ended = firstFrame = mainScreen = bytesToMain = null;
    bytes = 0;
    opened = Date.now();
    runEnded = new Promise((r) => { endRun = r; });
    await page('Page.navigate', {url: `${origin}/index.html?${query}`});
  };

  if (opts.firstVisit !== undefined) {
    // The first visit: every pack, and the offline copy settled (it stops growing).
    await open(opts.firstVisit);
    await waitForLine('page: every pack is here', 120);
    for (let last = -1, n = 0, until = Date.now() + 30000; Date.now() < until; last = n) {
      await sleep(300);
      n = (await page('Runtime.evaluate', {expression: kCountCache, awaitPromise: true,
                                           returnByValue: true})).result.value;
      if (n === last) break;
    }
    if (opts.halfCache) await page('Runtime.evaluate', {expression: kHalveCache, awaitPromise: true});
    await page('Page.navigate', {url: 'about:blank'});
    if (opts.offline) {
      server.close();
      for (const c of sockets) c.destroy();
      await page('Network.emulateNetworkConditions',
                 {offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1});
      await page('Fetch.enable', {patterns: opts.mounts.map((m) => ({urlPattern: `*${m.at}/*`}))});
      lines.push('browser: the server is stopped and the browser offline');
    }
    if (opts.nextBuild) {
      build.served = build.next;
      lines.push(`browser: the server now holds the next build ${build.next}`);
    }
    lines.push('browser: the second visit');
  }
  await open(opts.query);
  if (opts.nextBuild) {
    // The page starts again with the new build, or plays its own to the end and says the new
    // one comes next time: then it is opened again.
    const started = `page: build ${build.next}`;
    for (const until = Date.now() + 120000; !lines.includes(started) && !lineSeen(`${started} is ready`);) {
      if (Date.now() > until) break;
      await sleep(50);
    }
    if (!lines.includes(started)) {
      await runEnded;
      lines.push('browser: opened again');
      await open(opts.query);
    }
  }

  if (opts.steps || opts.drive) {
    const played = opts.steps ? playSteps(page, lines) : drive(page, runEnded, waitForLine);
    played.then(() => {
      if (opts.steps) {
        ended = 0;
        endRun();
      }
    }, (e) => {
      console.error(`browser: ${e.message}`);
      ended = null;
      endRun();
    });
  }

  const timer = setTimeout(() => {
    console.error(`browser: the run did not end within ${opts.timeout} s`);
    endRun();
  }, opts.timeout * 1000);
  await runEnded;
  if (opts.then && ended !== null) {
    lines.push('browser: the next run');
    await open(opts.then);
    await runEnded;
  }
  clearTimeout(timer);
  if (opts.nextBuild) {
    const old = served.filter((r) => r.build !== build.old && r.rel.startsWith(`/b/${build.old}/`));
    lines.push(`browser: ${old.length} requests for the old build's files after the change`);
  }

  let code = ended === null ? 1 : ended;
  if (opts.screenshot && ended !== null) {
    const data = opts.pageFile ? await pageFile(page, opts.pageFile) :
      (await page('Page.captureScreenshot',
                  {format: 'png', clip: {x: 0, y: 0, width: 768, height: 1024, scale: 1}})).data;
    fs.writeFileSync(opts.screenshot, Buffer.from(data, 'base64'));
    if (opts.compare) {
      const other = fs.readFileSync(opts.compare).toString('base64');
      const {result} = await page('Runtime.evaluate', {
        expression: `(${comparePngs})('data:image/png;base64,${data}', 'data:image/png;base64,${other}', 10)`,
        awaitPromise: true, returnByValue: true});
      const r = result.value;
      // The golden tests' tolerance: 10 levels a channel, save half a percent of the pixels.
      if (r.sizes) {
        console.error(`browser: the screenshots differ in size: ${r.sizes}`);
        code = 1;
      } else if (r.bad > r.pixels * 0.005) {
        console.error(`browser: ${r.bad} of ${r.pixels} pixels differ from ${opts.compare}`);
        code = 1;
      } else {
        console.log(`browser: screenshot matches ${path.basename(opts.compare)} (${r.bad} of ${r.pixels} pixels differ)`);
      }
    }
  }
  if (opts.measure) {
    console.log(`browser: first frame ${firstFrame} ms after the page opened; ` +
                `scene: MainScreen after ${mainScreen} ms, ${bytesToMain} bytes fetched by then`);
  }
  if (opts.log) fs.writeFileSync(opts.log, lines.join('\n') + '\n');
  else lines.forEach((l) => console.log(l));
  chromium.kill();
  server.close();
  for (const c of sockets) c.destroy();
  if (ended === null && chromiumErr) console.error(chromiumErr.slice(-2000));
  process.exit(code);
}

main().catch((e) => {
  console.error(`browser: ${e.stack || e}`);
  process.exit(1);
});
