#!/usr/bin/env node
// Plays the game's page in headless chromium and writes what a tester would read: the console
// lines (one a line, as the headless runner logs them), the exit code of the run, and on request
// a screenshot of the canvas as the browser shows it. It serves the page from 127.0.0.1 itself
// and drives chromium over the DevTools protocol on a pipe: node's own modules only.
//
//   node browser.js --root DIR [--mount /scripts=DIR] --query 'QUERY' --log FILE
//                   [--screenshot FILE] [--compare PNG] [--timeout S] [--lose-context S]
//                   [--storage TEXT] [--deny-storage] [--storage-full] [--hold-audio]
//                   [--measure] [--steps FILE]
//
// --compare checks the screenshot against another PNG with the golden tests' tolerance.
// --lose-context S loses the WebGL context S seconds (real time) after the first frame and
// gives it back a second later. --storage puts TEXT in local storage before the page loads;
// --deny-storage makes local storage throw (as in private mode), --storage-full makes every
// write to it fail as a full storage does; --hold-audio keeps the
// browser's autoplay rule (sound waits for a touch). --measure prints the load figures.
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

const opts = {mounts: [], timeout: 300};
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
                '.data': 'application/octet-stream', '.txt': 'text/plain', '.png': 'image/png'};

// Files of the root folder and the mounted folders only; nothing above them.
function serve(req, res) {
  const url = new URL(req.url, 'http://127.0.0.1');
  let rel = decodeURIComponent(url.pathname);
  let base = opts.root;
  for (const m of opts.mounts) {
    if (rel.startsWith(m.at + '/')) {
      base = m.dir;
      rel = rel.slice(m.at.length);
    }
  }
  const root = path.resolve(base);
  const file = path.join(root, path.normalize(rel === '/' ? '/index.html' : rel));
  if (!file.startsWith(root + path.sep)) {
    res.writeHead(403).end();
    return;
  }
  fs.readFile(file, (err, data) => {
    if (err) return res.writeHead(404).end();
    res.writeHead(200, {'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream',
                        'Cache-Control': 'no-store'});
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
    key: async ([key]) => {
      const k = {key, code: key, windowsVirtualKeyCode: key === 'Escape' ? 27 : 0};
      await page('Input.dispatchKeyEvent', {type: 'keyDown', ...k});
      await page('Input.dispatchKeyEvent', {type: 'keyUp', ...k});
    },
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

async function main() {
  const server = http.createServer(serve);
  await new Promise((r) => server.listen(0, '127.0.0.1', r));
  const address = `http://127.0.0.1:${server.address().port}/index.html?${opts.query}`;
  const chromium = spawn('chromium', chromiumArgs(),
                         {stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe']});
  let chromiumErr = '';
  chromium.stderr.on('data', (d) => { chromiumErr += d; });
  const dt = new Devtools(chromium);
  const lines = [];
  let ended = null, firstFrame = null, mainScreen = null;
  const opened = Date.now();
  let endRun;
  const runEnded = new Promise((r) => { endRun = r; });

  const {targetId} = await dt.send('Target.createTarget', {url: 'about:blank'});
  const {sessionId} = await dt.send('Target.attachToTarget', {targetId, flatten: true});
  const page = (m, p) => dt.send(m, p, sessionId);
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
    if (mainScreen === null && text.includes('scene: MainScreen')) mainScreen = Date.now() - opened;
    const m = /^web: the run ended with exit code (\d+)/.exec(text);
    if (m) {
      ended = Number(m[1]);
      endRun();
    }
  });
  await page('Runtime.enable');
  await page('Page.enable');
  await page('Emulation.setDeviceMetricsOverride',
             {width: 768, height: 1024, deviceScaleFactor: 1, mobile: false});
  const setup = storageSetup();
  if (setup) await page('Page.addScriptToEvaluateOnNewDocument', {source: setup});
  await page('Page.navigate', {url: address});


  if (opts.steps) {
    playSteps(page, lines).then(() => {
      ended = 0;
      endRun();
    }, (e) => {
      console.error(`browser: ${e.message}`);
      endRun();
    });
  }

  const timer = setTimeout(() => {
    console.error(`browser: the run did not end within ${opts.timeout} s`);
    endRun();
  }, opts.timeout * 1000);
  await runEnded;
  clearTimeout(timer);

  let code = ended === null ? 1 : ended;
  if (opts.screenshot && ended !== null) {
    const shot = await page('Page.captureScreenshot',
                            {format: 'png', clip: {x: 0, y: 0, width: 768, height: 1024, scale: 1}});
    fs.writeFileSync(opts.screenshot, Buffer.from(shot.data, 'base64'));
    if (opts.compare) {
      const other = fs.readFileSync(opts.compare).toString('base64');
      const {result} = await page('Runtime.evaluate', {
        expression: `(${comparePngs})('data:image/png;base64,${shot.data}', 'data:image/png;base64,${other}', 10)`,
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
                `scene: MainScreen after ${mainScreen} ms`);
  }
  if (opts.log) fs.writeFileSync(opts.log, lines.join('\n') + '\n');
  else lines.forEach((l) => console.log(l));
  chromium.kill();
  server.close();
  if (ended === null && chromiumErr) console.error(chromiumErr.slice(-2000));
  process.exit(code);
}

main().catch((e) => {
  console.error(`browser: ${e.stack || e}`);
  process.exit(1);
});
