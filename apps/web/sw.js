// The service worker: keeps one build of the game whole for offline play. Installing it keeps
// the page, the code and the menus' pack (the other packs are kept as the page fetches them,
// each checked against the build's sizes); a newer build takes over at once and the old
// build's cache goes whole; a cache missing part of its build is dropped and the page comes
// from the server. make_site.py fills in the build and its files.
'use strict';
const BUILD = '@BUILD@';
const CACHE = 'pretend-surgery-' + BUILD;
const SHELL = @SHELL@;
const SIZES = @SIZES@;  // every file of this build's folder, by its path from here
const PREFIX = 'pretend-surgery-';
const lines = [];  // for the page's console, handed over when a page says hello

function say(text) {
  lines.push('sw: ' + text);
}

function here(path) {
  return new URL(path, self.registration.scope).href;
}

// Kept only when it is the build's file whole.
async function keep(cache, request, response) {
  const path = new URL(request.url).pathname.slice(new URL(self.registration.scope).pathname.length);
  if (!(path in SIZES) || !response.ok) return;
  const body = await response.clone().arrayBuffer();
  if (body.byteLength !== SIZES[path]) return;
  await cache.put(request, new Response(body, {headers: response.headers}));
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    try {
      const cache = await caches.open(CACHE);
      await cache.addAll(SHELL.map((p) => new Request(here(p), {cache: 'reload'})));
    } catch (e) {
      await caches.delete(CACHE);
      say(`build ${BUILD} not kept for offline play (${e.name || e})`);
      throw e;
    }
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith(PREFIX) && name !== CACHE) await caches.delete(name);
    await self.clients.claim();
  })());
});

self.addEventListener('message', (event) => {
  if (!event.data || !event.data.hello || !event.source) return;
  event.source.postMessage({build: BUILD, lines: lines.splice(0)});
});

async function whole(cache) {
  for (const p of SHELL)
    if (!(await cache.match(here(p)))) return false;
  return true;
}

async function page(request) {
  const cache = await caches.open(CACHE);
  if (await whole(cache)) return cache.match(here('index.html'));
  if ((await cache.keys()).length) {
    say(`the offline copy holds only part of build ${BUILD}; the page comes from the server`);
    await caches.delete(CACHE);
  }
  return fetch(request);
}

// The page reads the response as it comes (its progress) while a copy is kept.
async function file(event, request) {
  const cache = await caches.open(CACHE);
  const kept = await cache.match(request);
  if (kept) return kept;
  const response = await fetch(request);
  event.waitUntil(keep(cache, request, response).catch(() => {}));
  return response;
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || !request.url.startsWith(self.registration.scope)) return;
  if (request.mode === 'navigate') return event.respondWith(page(request));
  const path = request.url.slice(self.registration.scope.length).split('?')[0];
  if (path in SIZES || SHELL.includes(path)) event.respondWith(file(event, request));
});
