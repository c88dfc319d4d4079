// The picture's caption, its text alternative: what it shows, in German words and numbers, with
// the program's figures; and for a distance, how long a car, an airliner and a space probe would
// take for it.
import { decimal, duration, large_number, light_time, program_figure, roughly } from './german.js';

// What a pupil can compare a distance with: name, speed in km/s, the speed as people say it.
const VEHICLES = [
  ['Ein Auto', 100 / 3600, '100 km/h'],
  ['Ein Verkehrsflugzeug', 900 / 3600, '900 km/h'],
  ['Die Raumsonde Voyager 1', 17, '17 km/s'],
];
const START_TEXT = 'Die Leiter zeigt Entfernungen von einer Lichtsekunde bis 10.000 Lichtjahre; '
  + 'jede Zehnerstufe ist gleich hoch. Darauf der Mond, die Sonne, Pluto und die Sterne des '
  + 'Programms. Jede Antwort des Programms erscheint hier im Maßstab.';

// "Lichtjahre" → "Lichtjahr", "Lichtsekunden" → "Lichtsekunde".
export const singular = (unit) => unit.replace(/[en]$/, '');
const named = (names) => (names.length === 1 ? names[0]
  : `${names.slice(0, -1).join(', ')} und ${names.at(-1)}`);

// view: the answer shown (answers.js, completed by the picture); facts: the program's tables
// (stars, planets without the Sun, light_units), light_year_km, earth_km, year_seconds; km: the
// kilometres of a conversion's answer.
export function caption(view, facts, km) {
  switch (view.kind) {
    case 'star': {
      const in_km = view.km === undefined ? '' : ` oder ${large_number(Number(view.km))} km`;
      const times = roughly(Number(view.light_years) * facts.light_year_km / facts.earth_km);
      return `${view.name}: ${program_figure(view.light_years)} Lichtjahre${in_km}, rund `
        + `${times.includes(' ') ? `${times} Mal` : `${times}-mal`} so weit wie die Sonne.`;
    }
    case 'star_list': {
      const nearest = Math.min(...facts.stars.map((star) => star.light_years));
      const farthest = Math.max(...facts.stars.map((star) => star.light_years));
      const at = (years) => facts.stars.filter((star) => star.light_years === years)
        .map((star) => star.name);
      return `Alle ${facts.stars.length} Sterne der Liste, von ${named(at(nearest))} `
        + `(${decimal(nearest, 1)} Lichtjahre) bis ${named(at(farthest))} `
        + `(${decimal(farthest, 1)} Lichtjahre).`;
    }
    case 'planet_list': {
      const [first, last] = [facts.planets[0], facts.planets.at(-1)];
      return `Die ${facts.planets.length} Planeten auf einer Linie im Maßstab, von ${first.name} `
        + `(${large_number(first.km)} km von der Sonne) bis ${last.name} `
        + `(${large_number(last.km)} km).`;
    }
    case 'pair':
      return `${view.near} und ${view.far}: ${large_number(Number(view.conjunction_km))} km in `
        + `Konjunktion, ${large_number(Number(view.opposition_km))} km in Opposition.`
        + (view.times ? ` Das Licht braucht ${light_time(view.times[0])} bzw. `
          + `${light_time(view.times[1])}.` : '');
    case 'sun':
      return `${view.name}: im Mittel ${large_number(Number(view.km))} km von der Sonne.`
        + (view.times ? ` Das Licht braucht ${light_time(view.times[0])}.` : '');
    case 'same':
      return 'Start und Ziel sind gleich: 0 km.';
    case 'to_km':
      return `${program_figure(view.amount)} ${view.unit} sind ${program_figure(view.km)} km.`;
    case 'to_light': {
      const parts = view.counts.slice(1).map((count, at) => [count, facts.light_units[at + 1].unit])
        .reverse().filter(([count]) => count !== '0')
        .map(([count, unit]) => `${count} ${count === '1' ? singular(unit) : unit}`);
      parts.push(`${program_figure(view.counts[0])} ${facts.light_units[0].unit}`);
      return `Die Entfernung: ${named(parts)}, zusammen ${large_number(km)} km.`;
    }
    default:
      return START_TEXT;
  }
}

// How long each vehicle would take for `km`.
export function comparisons(km, facts) {
  return VEHICLES.map(([name, speed, said]) => `${name} mit ${said} bräuchte dafür `
    + `${duration(km / speed, facts.year_seconds)}.`);
}
