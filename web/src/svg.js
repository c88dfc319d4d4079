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

// Positions for labels that want to be at `wanted` (any order), at least `gap` apart and within
// low to high where there is room: labels that would overlap are set side by side around the
// middle of where they want to be.
export function spread(wanted, gap, low, high) {
  const order = wanted.map((_, index) => index).sort((a, b) => wanted[a] - wanted[b]);
  const start = (group) => {
    const length = (group.members.length - 1) * gap;
    return Math.max(low, Math.min(high - length, group.sum / group.members.length - length / 2));
  };
  const groups = [];
  for (const index of order) {
    groups.push({ members: [index], sum: wanted[index] });
    for (;;) {
      const last = groups.at(-1);
      const before = groups.at(-2);
      if (!before || start(before) + before.members.length * gap <= start(last)) {
        break;
      }
      before.members.push(...last.members);
      before.sum += last.sum;
      groups.pop();
    }
  }
  const placed = new Array(wanted.length);
  for (const group of groups) {
    group.members.forEach((index, at) => {
      placed[index] = start(group) + at * gap;
    });
  }
  return placed;
}
