// Serves the built site on 127.0.0.1 (or another address), as any static host would: no special
// headers.
// For the browser tests, `hold_page` (a promise) holds back the page's last script until it
// resolves, as a slow network would, so that a person can type before the page's script runs.
// Usage: node serve.mjs SITE_DIR [PORT [HOST]]   (HOST 0.0.0.0: every network of the machine)
import { readFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import { networkInterfaces } from 'node:os';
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

// Starts serving `site` on `port` (0: any free port) at `host`; resolves to the server once it
// listens. static_host: answer as many static hosts do, with an old Last-Modified and no
// Cache-Control, which lets a browser keep a page for weeks without asking.
export function serve(site, port, { hold_page = null, host = '127.0.0.1', static_host = false } = {}) {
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
      ...(static_host ? { 'Last-Modified': 'Mon, 01 Jan 2024 00:00:00 GMT' }
        : { 'Cache-Control': 'no-cache' }),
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
  return new Promise((resolve) => server.listen(port, host, () => resolve(server)));
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [site, port = '8080', host = '127.0.0.1'] = process.argv.slice(2);
  const server = await serve(site, Number(port), { host });
  const at = server.address().port;
  if (host === '127.0.0.1' || host === 'localhost') {
    console.log(`http://127.0.0.1:${at}/ (Strg-C beendet)`);
  } else {
    // The addresses the class's tablets can reach this machine at.
    const addresses = Object.values(networkInterfaces()).flat()
      .filter((entry) => entry.family === 'IPv4' && !entry.internal)
      .map((entry) => `http://${entry.address}:${at}/`);
    console.log(`Auf den Tablets im selben Netz eine dieser Adressen öffnen:\n  ${
      addresses.join('\n  ') || '(keine Netzwerkadresse gefunden)'}`);
    console.log('Offline und als App geht die Seite nur über HTTPS oder auf localhost; hier läuft'
      + ' sie, solange der Rechner erreichbar ist. Strg-C beendet.');
  }
}
