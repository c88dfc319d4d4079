// The program's orbit code, compiled for the page (orbit_module.cpp as orbits-HASH.wasm): loaded
// once, with nothing imported, and used through plain functions. Bodies are numbered as in the
// program's planet table, the Sun last.

// Resolves to the module's functions: centuries(year, month, day) (NaN outside the range),
// position(body, centuries) and path(body, centuries, anomaly) as { x, y, z } in AU, and
// distance_km(from, to, centuries).
export async function load_orbits(url) {
  let instance;
  try {
    ({ instance } = await WebAssembly.instantiateStreaming(fetch(url), {}));
  } catch {
    // A host that does not serve .wasm as application/wasm.
    ({ instance } = await WebAssembly.instantiate(await (await fetch(url)).arrayBuffer(), {}));
  }
  const code = instance.exports;
  code._initialize?.();
  const point = (get) => ({ x: get(0), y: get(1), z: get(2) });
  return {
    centuries: (year, month, day) => code.orbit_centuries(year, month, day),
    position: (body, centuries) => point((axis) => code.orbit_position(body, centuries, axis)),
    path: (body, centuries, anomaly) => point((axis) => code.orbit_path(body, centuries, anomaly,
      axis)),
    distance_km: (from, to, centuries) => code.orbit_distance_km(from, to, centuries),
  };
}
