// The program's surroundings under WASI, on @bjorn3/browser_wasi_shim: its name as the only
// argument, LANG=C.UTF-8, and standard output and error as character devices, so the program sees
// a terminal (it clears the screen and writes its "ä" in UTF-8). The worker runs the program here,
// and so does the build, for the first screen in the page: the same surroundings, the same bytes.
//
// The page's copy of the program is transformed by binaryen's Asyncify (the build runs
// wasm-opt --asyncify with standard input's read as the one import that may suspend): when no
// input is there, the read unwinds the program's call stack into a memory page of its own, and
// once input arrives the program is called again and rewinds to the same read. So the program
// waits for input without blocking its thread and without SharedArrayBuffer.
import { ConsoleStdout, OpenFile, File, WASI } from '@bjorn3/browser_wasi_shim';

// asyncify_get_state()
const UNWINDING = 1;
const REWINDING = 2;
const PAGE_BYTES = 65536;

// Runs the compiled program to its end and resolves to its exit status. write(bytes) gets every
// write to standard output or error at once, since prompts end without a newline; read() gives
// the next input as a byte array (empty at the end of the input), or a promise of one while there
// is none yet, and may throw to stop the program.
export async function run_program(module, write, read) {
  const fds = [
    new OpenFile(new File([])),
    new ConsoleStdout((bytes) => write(bytes.slice())),
    new ConsoleStdout((bytes) => write(bytes.slice())),
  ];
  const wasi = new WASI(['entfernungen'], ['LANG=C.UTF-8'], fds, { debug: false });
  let exports;
  // What read() gave and the program has not taken yet.
  let pending = new Uint8Array(0);
  // While the program is unwound: the input it waits for.
  let awaited = null;
  let stack_at = 0;
  const imports = { ...wasi.wasiImport };
  imports.fd_read = (fd, iovs_ptr, iovs_len, nread_ptr) => {
    if (fd !== 0) {
      return wasi.wasiImport.fd_read(fd, iovs_ptr, iovs_len, nread_ptr);
    }
    if (exports.asyncify_get_state?.() === REWINDING) {
      exports.asyncify_stop_rewind();
    } else if (pending.length === 0) {
      const next = read();
      if (!(next instanceof Uint8Array)) {
        if (!exports.asyncify_start_unwind) {
          throw new Error('this copy of the program cannot wait for input');
        }
        awaited = next;
        stack_at ||= room_for_the_stack();
        exports.asyncify_start_unwind(stack_at);
        return 0;
      }
      pending = next;
    }
    const memory = exports.memory.buffer;
    const view = new DataView(memory);
    let nread = 0;
    for (let i = 0; i < iovs_len && pending.length > 0; ++i) {
      const buf = view.getUint32(iovs_ptr + 8 * i, true);
      const buf_len = view.getUint32(iovs_ptr + 8 * i + 4, true);
      const count = Math.min(buf_len, pending.length);
      new Uint8Array(memory, buf, count).set(pending.subarray(0, count));
      pending = pending.subarray(count);
      nread += count;
    }
    view.setUint32(nread_ptr, nread, true);
    return 0;
  };
  // Asyncify's record (where the saved stack goes on, and where it must end) and the saved stack,
  // in a page added to the program's memory when it first waits. Not before: the C library's
  // allocator takes all the memory there is when it starts, which the program's console makes it
  // do before the first read; pages added later it leaves alone.
  function room_for_the_stack() {
    const at = exports.memory.grow(1) * PAGE_BYTES;
    const record = new Uint32Array(exports.memory.buffer, at, 2);
    record[0] = at + 8;
    record[1] = at + PAGE_BYTES;
    return at;
  }
  const instance = new WebAssembly.Instance(module, { wasi_snapshot_preview1: imports });
  exports = instance.exports;
  for (;;) {
    const status = wasi.start(instance);
    if (exports.asyncify_get_state?.() !== UNWINDING) {
      return status;
    }
    exports.asyncify_stop_unwind();
    pending = await awaited;
    awaited = null;
    exports.asyncify_start_rewind(stack_at);
  }
}
