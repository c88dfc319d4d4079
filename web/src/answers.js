// Reads the program's answers from its output, which is fixed byte for byte: a star's distance
// (and its kilometres), the two lists, the distance of two planets or of a planet and the Sun (and
// the light times), and the two conversions. Each answer is reported once its last line is there,
// with the figures as the program wrote them. The output is looked at a line at a time, and only
// the last few lines are kept, so a flood of output costs little.

const KEPT_LINES = 8;
// A line longer than any answer's: output without a newline is not kept beyond this.
const LONGEST_LINE = 1000;

const number = '(-?\\d+(?:\\.\\d+)?(?:e[-+]\\d+)?)';
const whole = '(-?\\d+)';

// units: the light units' names as the program writes them, shortest first ("Lichtsekunden" ...
// "Lichtjahre"). on_answer(answer) gets each answer: { kind, ... } as below.
export function open_answer_reader(units, on_answer) {
  const decoder = new TextDecoder();
  const largest_first = [...units].reverse();
  // Each answer: how its last line ends, how many lines it has, and the lines themselves.
  const forms = [
    {
      last: 'von der Erde entfernt.',
      regex: /^(\S+) im Sternbild (.+) ist (\d+\.\d) Lichtjahre\nvon der Erde entfernt\.$/,
      answer: ([, name, , light_years]) => ({ kind: 'star', name, light_years }),
    },
    {
      last: 'von der Erde entfernt.',
      regex: /^(\S+) im Sternbild (.+) ist (\d+\.\d+) Kilometer\nvon der Erde entfernt\.$/,
      answer: ([, name, , km]) => ({ kind: 'star_km', name, km }),
    },
    {
      last: 'Stern\t\tSternbild\tEntfernung(Lichtjahre)',
      regex: /^Stern\t\tSternbild\tEntfernung\(Lichtjahre\)$/,
      answer: () => ({ kind: 'star_list' }),
    },
    {
      last: 'Planet\t\tEntfernung von der Sonne(Kilometer)',
      regex: /^Planet\t\tEntfernung von der Sonne\(Kilometer\)$/,
      answer: () => ({ kind: 'planet_list' }),
    },
    {
      last: ' km in Opposition.',
      regex: /^Die Entfernung zwischen (\S+) und (\S+) liegt zwischen (\d+) km\nin Konjunktion\nund (\d+) km in Opposition\.$/,
      answer: ([, near, far, conjunction_km, opposition_km]) => (
        { kind: 'pair', near, far, conjunction_km, opposition_km }),
    },
    {
      last: ' Sekunden.',
      regex: new RegExp(`^Das Licht braucht fuer diese Entfernungen ${whole} Stunden,\\n ${whole} Minuten und ${number} Sekunden bzw\\.\\n${whole} Stunden, ${whole} Minuten und ${number} Sekunden\\.$`),
      answer: (found) => ({
        kind: 'pair_light',
        conjunction: { hours: +found[1], minutes: +found[2], seconds: +found[3] },
        opposition: { hours: +found[4], minutes: +found[5], seconds: +found[6] },
      }),
    },
    {
      last: ' km',
      regex: /^Die mittlere Entfernung des Planeten (\S+) zur Sonne beträgt (\d+) km$/,
      answer: ([, name, km]) => ({ kind: 'sun', name, km }),
    },
    {
      last: ' Sekunden',
      regex: new RegExp(`^Das Licht braucht fuer die Entfernung des Planeten (\\S+) zur Sonne ${whole} Stunden,\\n ${whole} Minuten und ${number} Sekunden$`),
      answer: (found) => ({
        kind: 'sun_light',
        name: found[1],
        time: { hours: +found[2], minutes: +found[3], seconds: +found[4] },
      }),
    },
    {
      last: 'Die Entfernung betraegt 0 km.',
      regex: /^Die Entfernung betraegt 0 km\.$/,
      answer: () => ({ kind: 'same' }),
    },
    {
      last: ' km.',
      regex: new RegExp(`\\\\> ${number} (${units.join('|')}) sind ${number} km\\.$`),
      answer: ([, amount, unit, km]) => ({ kind: 'to_km', amount, unit, km }),
    },
    {
      last: ` ${units[0]}`,
      regex: new RegExp(`^Die Entfernung betraegt\\n${largest_first.map((unit, at) => (
        at + 1 < largest_first.length ? `(\\d+) ${unit}` : `${number} ${unit}`)).join('\\n')}$`),
      // Largest unit first; the last count is the light-seconds, as written.
      answer: ([, ...counts]) => ({ kind: 'to_light', counts: counts.reverse() }),
    },
  ].map((form) => ({ ...form, lines: form.regex.source.split('\\n').length }));

  let partial = '';
  let recent = [];

  function take_line(line) {
    recent.push(line);
    if (recent.length > KEPT_LINES) {
      recent.shift();
    }
    for (const form of forms) {
      if (!line.endsWith(form.last) || recent.length < form.lines) {
        continue;
      }
      const found = form.regex.exec(recent.slice(-form.lines).join('\n'));
      if (found) {
        on_answer(form.answer(found));
        return;
      }
    }
  }

  return {
    // The program's output as it comes, in pieces of any size.
    write(bytes) {
      const text = partial + decoder.decode(bytes, { stream: true });
      let start = 0;
      for (let end = text.indexOf('\n'); end >= 0; end = text.indexOf('\n', start)) {
        take_line(text.slice(start, end));
        start = end + 1;
      }
      partial = text.slice(start).slice(-LONGEST_LINE);
    },
    // For a program started anew.
    reset() {
      partial = '';
      recent = [];
    },
  };
}
