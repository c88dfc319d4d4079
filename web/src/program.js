// The program's surroundings under WASI, on @bjorn3/browser_wasi_shim: its name as the only
// argument, LANG=C.UTF-8, and standard output and error as character devices, so the program sees
// a terminal (it clears the screen and writes its "ä" in UTF-8). The worker runs the program here,
// and so does the build, for the first screen in the page: the same surroundings, the same bytes.
import { ConsoleStdout, OpenFile, File, WASI } from '@bjorn3/browser_wasi_shim';

// Runs the compiled program to its end and returns its exit status. write(bytes) gets every write
// to standard output or error at once, since prompts end without a newline; read() gives the next
// input as a byte array (empty at the end of the input) and may block, or throw to stop the
// program.
export function run_program(module, write, read) {
  const fds = [
    new OpenFile(new File([])),
    new ConsoleStdout((bytes) => write(bytes.slice())),
    new ConsoleStdout((bytes) => write(bytes.slice())),
  ];
  const wasi = new WASI(['entfernungen'], ['LANG=C.UTF-8'], fds, { debug: false });
  let instance;
  // What read() gave and the program has not taken yet.
  let pending = new Uint8Array(0);
  const imports = { ...wasi.wasiImport };
  imports.fd_read = (fd, iovs_ptr, iovs_len, nread_ptr) => {
    if (fd !== 0) {
      return wasi.wasiImport.fd_read(fd, iovs_ptr, iovs_len, nread_ptr);
    }
    if (pending.length === 0) {
      pending = read();
    }
    const memory = instance.exports.memory.buffer;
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
  instance = new WebAssembly.Instance(module, { wasi_snapshot_preview1: imports });
  return wasi.start(instance);
}
