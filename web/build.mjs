// Builds the site: the page's scripts and styles bundled by esbuild, the page, the service worker
// and the program's WebAssembly, all in one folder that any static host can serve.
// Usage: node build.mjs PROGRAM.wasm SITE_DIR
import { copyFile, mkdir } from 'node:fs/promises';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import * as esbuild from 'esbuild';

const here = dirname(fileURLToPath(import.meta.url));
const [wasm, site] = process.argv.slice(2);
if (!wasm || !site) {
  console.error('usage: node build.mjs PROGRAM.wasm SITE_DIR');
  process.exit(2);
}
await mkdir(site, { recursive: true });
await esbuild.build({
  entryPoints: {
    main: join(here, 'src/main.js'),
    worker: join(here, 'src/worker.js'),
    isolation: join(here, 'src/isolation.js'),
  },
  bundle: true,
  minify: true,
  format: 'iife',
  target: ['es2022'],
  outdir: site,
  logLevel: 'warning',
});
await copyFile(join(here, 'src/index.html'), join(site, 'index.html'));
await copyFile(wasm, join(site, 'entfernungen.wasm'));
console.log(`site built in ${site}`);
