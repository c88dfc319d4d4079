// ESLint's recommended rules on the page's code, its build and its tests. Globals are named here by
// hand, for each place the code runs: the page, its workers, node.
import js from '@eslint/js';

const shared = ['console', 'TextEncoder', 'TextDecoder', 'URL', 'WebAssembly', 'fetch', 'setTimeout',
  'performance', 'structuredClone'];
const readonly = (names) => Object.fromEntries(names.map((name) => [name, 'readonly']));
const page = ['window', 'document', 'location', 'navigator', 'requestAnimationFrame', 'Worker',
  'Node', 'getComputedStyle', 'caches', 'self', 'postMessage', 'Request', 'cancelAnimationFrame',
  'ResizeObserver'];
const build_defines = ['FIRST_SCREEN', 'PAGE_DATA', 'PROMPT_END', 'WORKER_FILE', 'WASM_FILE', 'PRECACHE_NAME',
  'PRECACHE_FILES'];
const node = ['process', 'Buffer'];

export default [
  { ignores: ['node_modules/'] },
  js.configs.recommended,
  {
    files: ['src/**/*.js'],
    languageOptions: {
      globals: { ...readonly([...shared, ...page, ...build_defines]), onmessage: 'writable' },
    },
  },
  {
    files: ['src/**/*_test.js', '*.mjs', '*.js'],
    languageOptions: { globals: readonly([...shared, ...node]) },
  },
  {
    files: ['browser_test.mjs', 'browser_kit.mjs', 'picture_test.mjs'],
    languageOptions: { globals: readonly([...shared, ...node, ...page, 'MutationObserver',
      'PerformanceObserver', 'NodeFilter']) },
  },
];
