// Serves the built site on 127.0.0.1, as any static host would: no special headers.
// For the browser tests, `hold_page` (a promise) holds back the page's last script until it
// resolves, as a slow network would, so that a person can type before the page's script runs.
// Usage: node serve.mjs SITE_DIR [PORT]
import { readFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname, join, normalize, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
};

// Starts serving `site` on `port` (0: any free port); resolves to the server once it listens.
export function serve(site, port, { hold_page = null } = {}) {
  const root = normalize(site);
  const server = createServer(async (request, response) => {
    let path;
    try {
      path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    } catch {
      response.writeHead(400).end();  // a malformed address
      return;
    }
    const file = normalize(join(root, path.endsWith('/') ? `${path}index.html` : path));
    // Nothing outside the site is served.
    if (file !== root && !file.startsWith(root + sep)) {
      response.writeHead(403).end();
      return;
    }
    let body;
    try {
      body = await readFile(file);
    } catch {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, {
      'Content-Type': types[extname(file)] ?? 'application/octet-stream',
      'Cache-Control': 'no-cache',
    });
    const held = hold_page && extname(file) === '.html' ? body.lastIndexOf('<script') : -1;
    if (held < 0) {
      response.end(body);
      return;
    }
    response.write(body.subarray(0, held));
    await hold_page;
    response.end(body.subarray(held));
  });
  return new Promise((resolve) => server.listen(port, '127.0.0.1', () => resolve(server)));
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [site, port = '8080'] = process.argv.slice(2);
  const server = await serve(site, Number(port));
  console.log(`http://127.0.0.1:${server.address().port}/ (Strg-C beendet)`);
}
