// The program compiled from its address: while it downloads where the host serves it as
// application/wasm, and from the whole download where it does not.
export async function compile_program(url) {
  try {
    return await WebAssembly.compileStreaming(fetch(url));
  } catch {
    return WebAssembly.compile(await (await fetch(url)).arrayBuffer());
  }
}
