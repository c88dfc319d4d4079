// The page for offline use: the service worker (service_worker.js) keeps the site's files. It is
// asked for once the program first waits for input, not before, so that it does not slow the
// program's start. Where it cannot be installed (blocked, no room), the page works all the same.
export function keep_for_offline() {
  if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('service_worker.js').catch(() => {});
  }
}
