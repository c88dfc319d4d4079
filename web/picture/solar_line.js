// The solar line: the Sun and the nine planets on one straight line at their mean distances from
// the Sun, drawn to scale (linear), with the spans of the last answer below it: from the Sun to a
// planet, or two planets in conjunction (same side of the Sun) and in opposition (the nearer one
// on the far side, shown there as a ring). The points of light travel along the spans. Labels stand
// slanted above the line, spread apart where the inner planets crowd.
import { clear_drawing, spread, svg_element } from './svg.js';

const LINE_Y = 92;       // the line, below the slanted labels
const SPAN_Y = 120;      // the first span; the next one lower
const SPAN_STEP = 30;
const MARGIN = 16;
const LABEL_GAP = 15;

// svg: the element to draw in; width: its width in pixels; bodies: [{ name, km, current }] (the
// Sun at 0 km); spans: [{ from_km, to_km, text }]; far_side: { name, km } of a planet shown on the
// far side of the Sun (its km negative), or null. Returns where each span runs, in pixels:
// [{ from, to, y }], for the points of light.
export function draw_solar_line(svg, width, bodies, spans, far_side) {
  const left_km = Math.min(0, ...spans.map((span) => span.from_km));
  const right_km = Math.max(...bodies.map((body) => body.km));
  const per_km = (width - 2 * MARGIN - 40) / (right_km - left_km);
  const x_of = (km) => MARGIN + (km - left_km) * per_km;
  const height = SPAN_Y + spans.length * SPAN_STEP;
  clear_drawing(svg, width, height);
  svg_element('line', { class: 'axis', x1: x_of(left_km), x2: x_of(right_km), y1: LINE_Y,
    y2: LINE_Y }, undefined, svg);
  const label_x = spread(bodies.map((body) => x_of(body.km)), LABEL_GAP, MARGIN,
    width - MARGIN - 40);
  bodies.forEach((body, index) => {
    const x = x_of(body.km);
    const group = svg_element('g', { class: `body${body.current ? ' current' : ''}` }, undefined,
      svg);
    svg_element('path', { class: 'leader', d: `M${x} ${LINE_Y - 6}L${label_x[index]} ${LINE_Y - 18}` },
      undefined, group);
    const mark = svg_element('circle', { 'data-body': body.name, cx: x, cy: LINE_Y,
      r: body.km === 0 ? 7 : body.current ? 5 : 3.5 }, undefined, group);
    if (body.current) {
      mark.setAttribute('aria-current', 'true');
    }
    svg_element('text', { x: label_x[index], y: LINE_Y - 22,
      transform: `rotate(-50 ${label_x[index]} ${LINE_Y - 22})` }, body.name, group);
  });
  if (far_side) {
    const x = x_of(far_side.km);
    svg_element('circle', { class: 'far-side', cx: x, cy: LINE_Y, r: 4.5 }, undefined, svg);
    svg_element('text', { x, y: LINE_Y - 12, transform: `rotate(-50 ${x} ${LINE_Y - 12})` },
      `${far_side.name} gegenüber`, svg);
  }
  return spans.map((span, index) => {
    const y = SPAN_Y + index * SPAN_STEP;
    const from = x_of(span.from_km);
    const to = x_of(span.to_km);
    const group = svg_element('g', { class: 'span' }, undefined, svg);
    svg_element('line', { x1: from, x2: to, y1: y, y2: y }, undefined, group);
    for (const x of [from, to]) {
      svg_element('line', { x1: x, x2: x, y1: y - 5, y2: y + 5 }, undefined, group);
    }
    // Under the span, ending at its far end where the line is long enough (at about 7 pixels a
    // letter), where the eye follows the light to.
    svg_element('text', { x: Math.max(MARGIN, to - span.text.length * 7), y: y + 16 }, span.text,
      group);
    return { from, to, y };
  });
}
