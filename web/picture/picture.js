// The picture "Im Maßstab": shows the program's last answer to scale. A star or a conversion on
// the ladder (ladder.js), two planets or a planet and the Sun on the solar line (solar_line.js),
// with points of light along their spans (light_point.js); and in words, as the figure's caption,
// which is its text alternative (caption.js). Every figure comes from the program: its tables as the build
// read them from it (data), and the answer as it wrote it (answers.js).
import { caption, comparisons, singular } from './caption.js';
import { decimal, large_number, program_figure } from './german.js';
import { draw_ladder } from './ladder.js';
import { open_light_point } from './light_point.js';
import { draw_solar_line } from './solar_line.js';
import { svg_element } from './svg.js';

// The mean distance from the Earth to the Moon, the one landmark the program does not know.
const MOON_KM = 384400;
// How far the ladder reaches, in light-years.
const LADDER_LIGHT_YEARS = 10000;


// elements: { figure, text, comparisons, ladder, solar, solar_scroll, solar_line, light: { controls,
// button, speeds, clock, status }, zooms }; data: the program's tables ({ stars, planets, light_units }).
export function open_picture(elements, data) {
  const units_km = data.light_units.map((unit) => unit.km);
  const light_year_km = units_km.at(-1);
  const body_km = (name) => data.planets.find((body) => body.name === name)?.km;
  const sun = data.planets.find((body) => body.km === 0);
  const planets = data.planets.filter((body) => body !== sun);
  // The Sun as seen from the Earth: the Earth's mean distance from it.
  const earth_km = body_km('Erde');
  const landmarks = [
    { name: 'Mond', km: MOON_KM },
    { name: sun.name, km: earth_km },
    { name: 'Pluto', km: body_km('Pluto') },
  ];
  const scale = {
    low_km: units_km[0],
    high_km: LADDER_LIGHT_YEARS * light_year_km,
    marks: [
      ...data.light_units.map((unit) => ({ km: unit.km, text: `1 ${singular(unit.unit)}` })),
    ],
  };
  for (let years = 10; years <= LADDER_LIGHT_YEARS; years *= 10) {
    scale.marks.push({ km: years * light_year_km,
      text: `${decimal(years, 0)} ${data.light_units.at(-1).unit}` });
  }
  let view = { kind: 'start' };
  let spans = [];
  let frame_pending = false;
  let fresh = false;  // a new answer, not drawn yet
  let trips = null;   // the light's trips of a new answer, not offered yet
  let drawn = '';     // what the drawing shows: the answer, the width and the magnification
  let width = 0;      // of the figure's content, which the drawings fill
  const light = open_light_point(elements.light, place_light);
  const facts = {
    stars: data.stars,
    planets,
    light_units: data.light_units,
    light_year_km,
    earth_km,
    year_seconds: light_year_km / units_km[0],
  };

  // The kilometres of a conversion's answer.
  function answer_km() {
    if (view.kind === 'to_km') {
      return Number(view.km);
    }
    return view.counts.reduce((sum, count, at) => sum + Number(count) * units_km[at], 0);
  }

  // "1,3 Lichtsekunden": in the longest light unit that it reaches at least once.
  function in_light_units(km) {
    const unit = data.light_units.findLast((entry) => km >= entry.km) ?? data.light_units[0];
    return `${decimal(km / unit.km, 1)} ${unit.unit}`;
  }

  function ladder_items() {
    const items = landmarks.map((landmark) => ({ ...landmark, kind: 'landmark', text: landmark.name,
      detail: in_light_units(landmark.km) }));
    for (const star of data.stars) {
      const km = star.light_years * light_year_km;
      if (view.kind === 'star' && view.name === star.name) {
        items.push({ name: star.name, km, kind: 'star', current: true, text: star.name,
          detail: `${program_figure(view.light_years)} Lichtjahre` });
      } else {
        items.push({ name: star.name, km, kind: 'star', text: view.kind === 'star_list'
          ? `${star.name} · ${decimal(star.light_years, 1)} Lj` : star.name });
      }
    }
    if (view.kind === 'to_km' || view.kind === 'to_light') {
      const km = answer_km();
      if (km > 0) {
        const shown = Math.min(Math.max(km, scale.low_km), scale.high_km);
        const outside = shown === km ? '' : km < shown ? ' (kürzer)' : ' (weiter)';
        items.push({ km: shown, kind: 'answer', current: true, text: 'Ihre Entfernung',
          detail: `${large_number(km)} km${outside}` });
      }
    }
    return items;
  }

  function solar_spans() {
    if (view.kind === 'pair') {
      const near = body_km(view.near);
      const far = body_km(view.far);
      return [
        { from_km: near, to_km: far,
          text: `Konjunktion: ${large_number(Number(view.conjunction_km))} km` },
        { from_km: -near, to_km: far,
          text: `Opposition: ${large_number(Number(view.opposition_km))} km` },
      ];
    }
    if (view.kind === 'sun') {
      return [{ from_km: 0, to_km: body_km(view.name),
        text: `Mittlere Entfernung: ${large_number(Number(view.km))} km` }];
    }
    return [];
  }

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
    const solar = ['pair', 'sun', 'planet_list', 'same'].includes(view.kind);
    const conversion = view.kind === 'to_km' || view.kind === 'to_light';
    const km = conversion ? answer_km() : 0;
    elements.text.textContent = caption(view, facts, km);
    elements.comparisons.replaceChildren(...(km > 0 ? comparisons(km, facts) : []).map((line) => {
      const item = document.createElement('li');
      item.textContent = line;
      return item;
    }));
    elements.comparisons.hidden = !(km > 0);
    elements.solar.hidden = !solar;
    elements.ladder.toggleAttribute('hidden', solar);
    if (solar) {
      if (fresh) {
        choose_zoom();
      }
      const current = view.kind === 'pair' ? [view.near, view.far]
        : view.kind === 'sun' ? [view.name, sun.name] : [];
      const bodies = data.planets.map((body) => ({ ...body, current: current.includes(body.name) }));
      const shown_spans = solar_spans();
      elements.light.controls.hidden = shown_spans.length === 0;
      spans = draw_solar_line(elements.solar_line, width * zoom(), bodies,
        shown_spans, view.kind === 'pair' ? { name: view.near, km: shown_spans[1].from_km } : null);
      place_light(light.fractions());
      if (fresh) {
        scroll_to_current();
      }
    } else {
      draw_ladder(elements.ladder, width, scale, ladder_items());
    }
    fresh = false;
  }

  // The least magnification at which the answer's shortest span is long enough to see.
  function choose_zoom() {
    const shortest = solar_spans()[0];
    if (!shortest) {
      return;
    }
    const whole = Math.max(...data.planets.map((body) => body.km)) - Math.min(0, shortest.from_km);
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
      if (answer.kind === 'star_km') {
        if (view.kind === 'star' && view.name === answer.name) {
          view.km = answer.km;
        }
      } else if (answer.kind === 'pair_light') {
        if (view.kind === 'pair') {
          view.times = [answer.conjunction, answer.opposition];
          trips = [{ time: answer.conjunction, text: 'Konjunktion' },
            { time: answer.opposition, text: 'Opposition' }];
        }
      } else if (answer.kind === 'sun_light') {
        if (view.kind === 'sun' && view.name === answer.name) {
          view.times = [answer.time];
          trips = [{ time: answer.time, text: `${sun.name} bis ${view.name}` }];
        }
      } else {
        view = answer;
        fresh = true;
        trips = [];
      }
      draw_soon();
    },
    // Back to the start, for a program started anew.
    reset() {
      view = { kind: 'start' };
      trips = [];
      draw_soon();
    },
  };
}
