// The site's service worker. It keeps a copy of every file of the site, so that the page works
// offline after one visit, restarts of the program included; the cache's name comes from the
// files' content, so a new build replaces the old copy on the next visit. It also makes the page
// cross-origin isolated where the host cannot send headers (a static project page): it adds the
// two headers that SharedArrayBuffer needs to every response of the site.
// The build defines PRECACHE_NAME and PRECACHE_FILES.
/* global PRECACHE_NAME, PRECACHE_FILES */
const CACHE_PREFIX = 'entfernungen-';

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(PRECACHE_NAME);
    // From the network, not from the browser's HTTP cache, which may hold an older build.
    await cache.addAll(PRECACHE_FILES.map((file) => new Request(file, { cache: 'reload' })));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(CACHE_PREFIX) && name !== PRECACHE_NAME) {
        await caches.delete(name);
      }
    }
    await self.clients.claim();
  })());
});

function isolated(response) {
  if (response.status === 0) {
    return response;  // opaque: its headers cannot be changed
  }
  const headers = new Headers(response.headers);
  headers.set('Cross-Origin-Opener-Policy', 'same-origin');
  headers.set('Cross-Origin-Embedder-Policy', 'require-corp');
  return new Response(response.body, {
    status: response.status,
    statusText: response.statusText,
    headers,
  });
}

// The site's files from the copy; anything else from the network, or from the copy when the
// network is gone.
async function answer(request) {
  const cache = await caches.open(PRECACHE_NAME);
  const kept = await cache.match(request, { ignoreSearch: true });
  if (kept) {
    return kept;
  }
  try {
    return await fetch(request);
  } catch (error) {
    const page = request.mode === 'navigate' ? await cache.match('./') : undefined;
    if (page) {
      return page;
    }
    throw error;
  }
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) {
    return;
  }
  event.respondWith(answer(request).then(isolated));
});
