// The picture "Im Maßstab": shows the program's last answer to scale. A star or a conversion on
// the ladder (ladder.js), two planets or a planet and the Sun on the solar line (solar_line.js),
// with points of light along their spans (light_point.js); and in words, as the figure's caption,
// which is its text alternative (caption.js). Every figure comes from the program: its tables as the build
// read them from it (data), and the answer as it wrote it (answers.js).
import { caption, comparisons } from './caption.js';
import { draw_ladder } from './ladder.js';
import { open_light_point } from './light_point.js';
import { draw_solar_line } from './solar_line.js';
import { svg_element } from './svg.js';
import {
  START_VIEW, answer_km, ladder_items, next_view, on_solar_line, picture_facts, solar_bodies,
  solar_spans,
} from './view.js';

// elements: { figure, text, comparisons, ladder, solar, solar_scroll, solar_line, light: { controls,
// button, speeds, clock, status }, zooms }; data: the program's tables ({ stars, planets,
// light_units }).
export function open_picture(elements, data) {
  const facts = picture_facts(data);
  let view = START_VIEW;
  let spans = [];
  let frame_pending = false;
  let fresh = false;  // a new answer, not drawn yet
  let trips = null;   // the light's trips of a new answer, not offered yet
  let drawn = '';     // what the drawing shows: the answer, the width and the magnification
  let width = 0;      // of the figure's content, which the drawings fill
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

  // Draws the answer anew, unless it shows it already: a flood of equal answers is drawn once.
  function draw() {
    frame_pending = false;
    if (trips) {
      light.offer(trips);
      trips = null;
      place_light(null);
    }
    const showing = `${JSON.stringify(view)} ${width} ${zoom()}`;
    if (showing === drawn) {
      fresh = false;
      return;
    }
    drawn = showing;
    const km = answer_km(view, facts);
    elements.text.textContent = caption(view, facts, km);
    write_comparisons(km);
    const solar = on_solar_line(view);
    elements.solar.hidden = !solar;
    elements.ladder.toggleAttribute('hidden', solar);
    if (solar) {
      draw_solar();
    } else {
      draw_ladder(elements.ladder, width, facts.scale, ladder_items(view, facts));
    }
    fresh = false;
  }

  function write_comparisons(km) {
    elements.comparisons.replaceChildren(...(km > 0 ? comparisons(km, facts) : []).map((line) => {
      const item = document.createElement('li');
      item.textContent = line;
      return item;
    }));
    elements.comparisons.hidden = !(km > 0);
  }

  function draw_solar() {
    if (fresh) {
      choose_zoom();
    }
    const shown_spans = solar_spans(view, facts);
    elements.light.controls.hidden = shown_spans.length === 0;
    spans = draw_solar_line(elements.solar_line, width * zoom(), solar_bodies(view, facts),
      shown_spans, view.kind === 'pair' ? { name: view.near, km: shown_spans[1].from_km } : null);
    place_light(light.fractions());
    if (fresh) {
      scroll_to_current();
    }
  }

  // The least magnification at which the answer's shortest span is long enough to see.
  function choose_zoom() {
    const shortest = solar_spans(view, facts)[0];
    if (!shortest) {
      return;
    }
    const whole = Math.max(...facts.bodies.map((body) => body.km)) - Math.min(0, shortest.from_km);
    const pixels = (shortest.to_km - shortest.from_km) / whole * width;
    const chosen = elements.zooms.find((radio) => pixels * Number(radio.value) >= 40)
      ?? elements.zooms.at(-1);
    chosen.checked = true;
  }

  function draw_soon() {
    if (!frame_pending) {
      frame_pending = true;
      requestAnimationFrame(draw);
    }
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
      draw();
      scroll_to_current();
    });
  }
  // The width comes from the browser's layout, when it has made one: asking for it would make one
  // at once, before the page's first screen and at every frame of a flood of output. The first
  // drawing waits for it.
  new ResizeObserver(([entry]) => {
    width = entry.contentRect.width;
    draw_soon();
  }).observe(elements.figure);

  return {
    // An answer of the program (answers.js); a star's kilometres and light times complete the
    // answer before them.
    show(answer) {
      const next = next_view(view, answer, facts);
      view = next.view;
      if (next.trips) {
        fresh ||= next.trips.length === 0;
        trips = next.trips;
      }
      draw_soon();
    },
    // Back to the start, for a program started anew.
    reset() {
      view = START_VIEW;
      trips = [];
      draw_soon();
    },
  };
}
