// Reads the program's answers from its output, which is fixed byte for byte: a star's distance
// (and its kilometres), the two lists, the distance of two planets or of a planet and the Sun (and
// the light times), and the two conversions. Each answer is reported once its last line is there,
// with the figures as the program wrote them. The lines that may end an answer are found by their
// endings, which are rare in the rest of the output; only there are the lines above looked at,
// and only the last thousand characters are kept, so a flood of output costs little.

// More than any answer's lines; output without a newline is not kept beyond this either.
const KEPT = 1000;

const number = '(-?\\d+(?:\\.\\d+)?(?:e[-+]\\d+)?)';
const whole = '(-?\\d+)';

// units: the light units' names as the program writes them, shortest first ("Lichtsekunden" ...
// "Lichtjahre"). on_answer(answer) gets each answer: { kind, ... } as below.
export function open_answer_reader(units, on_answer) {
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

  // How the lines end that may end an answer, as one expression: it finds them all in one pass.
  const escaped = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
  const last_line = new RegExp(`(?:${[...new Set(forms.map((form) => form.last))].map(escaped)
    .join('|')})\n`, 'g');
  // The last complete lines, at least KEPT characters where there were as many, in the pieces
  // they came in: for the lines above an answer's last one.
  const kept = [];
  let kept_length = 0;
  let partial = '';  // the unfinished last line

  function keep(lines) {
    kept.push(lines);
    kept_length += lines.length;
    while (kept_length - kept[0].length >= KEPT) {
      kept_length -= kept.shift().length;
    }
  }

  // Reports the answer whose last line ends at `end` (its newline) in `text`, if it is one; false
  // when the text does not reach back far enough to tell.
  function take(text, end) {
    const at = text.lastIndexOf('\n', end - 1) + 1;
    const line = text.slice(at, end);
    for (const form of forms) {
      if (!line.endsWith(form.last)) {
        continue;
      }
      let start = at;
      for (let above = 1; above < form.lines; ++above) {
        if (start === 0) {
          return false;
        }
        start = text.lastIndexOf('\n', start - 2) + 1;
      }
      const found = form.regex.exec(text.slice(start, end));
      if (found) {
        on_answer(form.answer(found));
        break;
      }
    }
    return true;
  }

  // The answers whose last lines end in `lines`.
  function take_all(lines) {
    last_line.lastIndex = 0;
    for (let found = last_line.exec(lines); found; found = last_line.exec(lines)) {
      // Most answers come whole; the lines before these are joined only for one that does not.
      const end = last_line.lastIndex - 1;
      if (!take(lines, end)) {
        const above = kept.join('');
        take(above + lines, above.length + end);
      }
    }
  }

  return {
    // The program's output as it comes (decoded), in pieces of any size. Only the line that the
    // piece finishes is joined with what came before; the rest is searched where it is.
    write(text) {
      const first_newline = text.indexOf('\n');
      if (first_newline < 0) {
        partial = (partial + text).slice(-KEPT);
        return;
      }
      const head = partial + text.slice(0, first_newline + 1);
      take_all(head);
      keep(head);
      const last_newline = text.lastIndexOf('\n');
      if (last_newline > first_newline) {
        const lines = text.slice(first_newline + 1, last_newline + 1);
        take_all(lines);
        keep(lines);
      }
      partial = text.slice(last_newline + 1).slice(-KEPT);
    },
  };
}
