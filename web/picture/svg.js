// What the picture's drawings share: SVG elements made in one call, and labels spread apart
// along one axis so that none covers another.

const SVG_NS = 'http://www.w3.org/2000/svg';

// <name attributes...>text</name>, appended to `parent` when one is given.
export function svg_element(name, attributes, text, parent) {
  const element = document.createElementNS(SVG_NS, name);
  for (const [key, value] of Object.entries(attributes)) {
    element.setAttribute(key, `${value}`);
  }
  if (text !== undefined) {
    element.textContent = text;
  }
  parent?.append(element);
  return element;
}

// Empties `svg` for a drawing `width` by `height` pixels, drawn in pixels.
export function clear_drawing(svg, width, height) {
  svg.replaceChildren();
  svg.setAttribute('width', `${width}`);
  svg.setAttribute('height', `${height}`);
  svg.setAttribute('viewBox', `0 0 ${width} ${height}`);
}

// Positions for labels that want to be at `wanted` (any order) and are `sizes` long (one number for
// all, or one each), so that none covers another, within low to high where there is room: labels
// that would overlap are set one after the other around the middle of where they want to be.
// A position is a label's middle.
export function spread(wanted, sizes, low, high) {
  const size = (index) => (Array.isArray(sizes) ? sizes[index] : sizes);
  const order = wanted.map((_, index) => index).sort((a, b) => wanted[a] - wanted[b]);
  // A group's members touch: each one's middle is this far past the first one's.
  const offsets = (group) => {
    const at = [0];
    for (let k = 1; k < group.members.length; ++k) {
      at.push(at[k - 1] + (size(group.members[k - 1]) + size(group.members[k])) / 2);
    }
    return at;
  };
  const start = (group) => {
    const length = offsets(group).at(-1);
    const first = size(group.members[0]) / 2;
    const last = size(group.members.at(-1)) / 2;
    return Math.max(low + first, Math.min(high - last - length,
      group.sum / group.members.length - length / 2));
  };
  const groups = [];
  for (const index of order) {
    groups.push({ members: [index], sum: wanted[index] });
    for (;;) {
      const last = groups.at(-1);
      const before = groups.at(-2);
      if (!before || start(before) + offsets(before).at(-1)
        + (size(before.members.at(-1)) + size(last.members[0])) / 2 <= start(last)) {
        break;
      }
      before.members.push(...last.members);
      before.sum += last.sum;
      groups.pop();
    }
  }
  const placed = new Array(wanted.length);
  for (const group of groups) {
    const at = offsets(group);
    group.members.forEach((index, k) => {
      placed[index] = start(group) + at[k];
    });
  }
  return placed;
}
