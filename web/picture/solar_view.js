// The solar line in the figure: its magnification (chosen for a new answer so that the shortest
// span can be seen, or as the person chose it), the asked bodies scrolled into the middle, and the
// points of light placed along the spans.
import { open_light_point } from './light_point.js';
import { draw_solar_line } from './solar_line.js';
import { svg_element } from './svg.js';
import { solar_bodies, solar_spans } from './view.js';

// The least length of the shortest span, in pixels, that the chosen magnification gives.
const SHORTEST_SPAN_PX = 40;

// elements: as open_picture's; facts: picture_facts. redraw() draws the figure again (after a
// change of the magnification).
export function open_solar_view(elements, facts, redraw) {
  let spans = [];
  let width = 0;
  const light = open_light_point(elements.light, place_light);

  // The points of light at these fractions of their spans, with the path behind each.
  function place_light(fractions) {
    for (const old of elements.solar_line.querySelectorAll('[data-light], .light-path')) {
      old.remove();
    }
    fractions?.forEach((fraction, at) => {
      const { from, to, y } = spans[at];
      const x = from + (to - from) * fraction;
      svg_element('line', { class: 'light-path', x1: from, x2: x, y1: y, y2: y }, undefined,
        elements.solar_line);
      svg_element('circle', { 'data-light': at === 0 ? 'first' : 'second', cx: x, cy: y, r: 5 },
        undefined, elements.solar_line);
    });
  }

  // The magnification the person chose (or choose_zoom chose for them).
  const zoom = () => Number(elements.zooms.find((radio) => radio.checked)?.value ?? 1);

  // The least magnification at which the answer's shortest span is long enough to see.
  function choose_zoom(view) {
    const shortest = solar_spans(view, facts)[0];
    if (!shortest) {
      return;
    }
    const whole = Math.max(...facts.bodies.map((body) => body.km)) - Math.min(0, shortest.from_km);
    const pixels = (shortest.to_km - shortest.from_km) / whole * width;
    const chosen = elements.zooms.find((radio) => pixels * Number(radio.value) >= SHORTEST_SPAN_PX)
      ?? elements.zooms.at(-1);
    chosen.checked = true;
  }

  // The asked bodies in the middle of the view, on a line wider than the screen.
  function scroll_to_current() {
    const xs = [...elements.solar_line.querySelectorAll('[aria-current]')]
      .map((mark) => Number(mark.getAttribute('cx')));
    if (xs.length > 0) {
      const middle = (Math.min(...xs) + Math.max(...xs)) / 2;
      elements.solar_scroll.scrollLeft = middle - width / 2;
    }
  }

  for (const radio of elements.zooms) {
    radio.addEventListener('change', () => {
      redraw();
      scroll_to_current();
    });
  }

  return {
    zoom,
    // Draws `view` on the line `figure_width` wide; a fresh answer chooses its magnification and
    // is scrolled into view.
    draw(view, figure_width, fresh) {
      width = figure_width;
      if (fresh) {
        choose_zoom(view);
      }
      const shown_spans = solar_spans(view, facts);
      elements.light.controls.hidden = shown_spans.length === 0;
      spans = draw_solar_line(elements.solar_line, width * zoom(), solar_bodies(view, facts),
        shown_spans, view.kind === 'pair' ? { name: view.near, km: shown_spans[1].from_km } : null);
      place_light(light.fractions());
      if (fresh) {
        scroll_to_current();
      }
    },
    // The light's trips of a new answer, offered with the button; the old points go.
    offer(trips) {
      light.offer(trips);
      place_light(null);
    },
  };
}
