// The site's service worker: it keeps a copy of every file of the site, so that the page works
// offline after one visit, restarts of the program included. The page itself comes from the
// network whenever there is one, so a returning visitor gets a new build on the first visit after
// it is published; the worker, the program and the picture's script carry their content in their
// names, so a page only ever loads its own build's files, and those come from the copy first.
// Every file fetched from the network goes into the copy, and each visit to the page adds what the
// copy lacks, so it repairs itself should it be deleted. The cache's name comes from the files' content: a new build
// replaces the old copy once installed.
// The build defines PRECACHE_NAME and PRECACHE_FILES.
const CACHE_PREFIX = 'entfernungen-';
const site_files = new Set(PRECACHE_FILES.map((file) => new URL(file, self.location).href));

// Adds the site's files that the copy lacks: all of them on install.
async function fill() {
  const cache = await caches.open(PRECACHE_NAME);
  const kept = new Set((await cache.keys()).map((request) => request.url));
  const missing = [...site_files].filter((url) => !kept.has(url));
  // From the network, not from the browser's HTTP cache, which may hold an older build.
  await cache.addAll(missing.map((url) => new Request(url, { cache: 'reload' })));
}

self.addEventListener('install', (event) => {
  event.waitUntil(fill().then(() => self.skipWaiting()));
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

// The response from the network, kept in the copy when it is one of the site's files. The page is
// asked for with the server's say (revalidated), never from the browser's HTTP cache as it stands:
// a static host that sends only Last-Modified would let that cache give the old build for weeks.
async function from_network(request, key, page) {
  const response = await fetch(page ? new Request(request.url, { cache: 'no-cache' }) : request);
  if (response.ok && site_files.has(key)) {
    const cache = await caches.open(PRECACHE_NAME);
    await cache.put(key, response.clone());
  }
  return response;
}

async function answer(request) {
  const url = new URL(request.url);
  url.search = '';
  const key = url.href;
  const page = request.mode === 'navigate';
  const kept = () => caches.match(key, { cacheName: PRECACHE_NAME });
  if (!page) {
    const copy = await kept();
    if (copy) {
      return copy;
    }
  }
  try {
    return await from_network(request, key, page);
  } catch (error) {
    const copy = (await kept())
      ?? (page ? await caches.match('./', { cacheName: PRECACHE_NAME }) : undefined);
    if (copy) {
      return copy;
    }
    throw error;
  }
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) {
    return;
  }
  event.respondWith(answer(request));
  if (request.mode === 'navigate') {
    event.waitUntil(fill().catch(() => {}));
  }
});
