// Keeps the page's files for an offline start: one cache a version, filled whole before that version takes over,
// so a page never mixes the files of two builds. A new build installs beside the one that plays and takes over
// when the page next starts (index.html asks it to before the game loads); the old cache then goes.
'use strict';
const VERSION = '@VERSION@';
const FILES = /*@FILES@*/[];
const CACHE = 'lustra-' + VERSION;

self.addEventListener('install', event => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    for (const name of FILES) {
      if (await cache.match(name)) continue;
      const response = await fetch(name);
      if (!response.ok) throw new Error(name + ': ' + response.status);
      await cache.put(name, response);
    }
  })());
});

self.addEventListener('activate', event => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith('lustra-') && name !== CACHE) await caches.delete(name);
    await self.clients.claim();
  })());
});

self.addEventListener('message', event => {
  if (event.data === 'take over') self.skipWaiting();
});

// The page's own files come from the cache of this version; anything else goes to the network as usual.
self.addEventListener('fetch', event => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== location.origin) return;
  const scope = new URL(self.registration.scope);
  if (!url.pathname.startsWith(scope.pathname)) return;
  const name = request.mode === 'navigate' ? 'index.html' : url.pathname.slice(scope.pathname.length);
  // The page asks which version serves it, so one that came from the version before starts again on this one's.
  if (name === 'lustra-version') return event.respondWith(new Response(VERSION));
  // The files beside the page: the share pictures, fetched one by one when shared and kept once fetched, and the
  // language tables, kept with the version.
  if (name.startsWith('assets/')) {
    return event.respondWith(caches.open(CACHE).then(async cache => {
      const kept = await cache.match(name);
      if (kept) return kept;
      const response = await fetch(request);
      if (response.ok) await cache.put(name, response.clone());
      return response;
    }));
  }
  if (!FILES.includes(name)) return;
  event.respondWith(caches.open(CACHE).then(cache => cache.match(name)).then(kept => kept || fetch(request)));
});
