// The page's service worker: keeps the page, the game (wasm and data) and the icons in one cache
// per build, so a second visit starts from the cache and plays without a network. The build
// names the cache (@BUILD@ becomes a hash of what it built); a new build's worker replaces the
// old cache once it has the whole new set.
const kCache = 'tovrel-@BUILD@';
const kFiles = ['./', 'index.html', 'host.js', 'tovrel.js', 'tovrel.wasm', 'tovrel.data',
                'manifest.webmanifest', 'privacy.html', 'icon-256.png', 'icon-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles))
                      .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
      .then((keys) => Promise.all(keys.filter((k) => k.startsWith('tovrel-') && k !== kCache)
                                      .map((k) => caches.delete(k))))
      .then(() => self.clients.claim()));
});

// Cache first; the page's options are in its address, so the address's query is not part of
// the match. What the cache lacks comes from the network.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(kCache)
      .then((cache) => cache.match(request, {ignoreSearch: true}))
      .then((hit) => hit || fetch(request)));
});
