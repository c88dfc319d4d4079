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

const escaped = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
// A text of the program without the newlines it starts and ends with: answers are matched from the
// start of their first line to the end of their last.
const trimmed = (text) => text.replace(/^\n+/, '').replace(/\n$/, '');
const last_line = (text) => text.slice(text.lastIndexOf('\n') + 1);

// The patterns of the answers, made from the program's own texts (what page_data writes): `texts`,
// its fixed texts by name, and `units`, the light units' names as the program writes them,
// shortest first ("Lichtsekunden" ... "Lichtjahre"). Each form: its pattern, its number of lines,
// how its last line ends, and the answer it gives.
export function answer_forms(program_texts, units) {
  // A text the program does not have is an error, not "undefined" in a pattern.
  const texts = new Proxy(program_texts, {
    get(all, key) {
      if (!Object.hasOwn(all, key)) {
        throw new Error(`the program's texts have no ${String(key)}`);
      }
      return all[key];
    },
  });
  const t = new Proxy(texts, { get: (all, key) => escaped(all[key]) });
  const trim = (key) => escaped(trimmed(texts[key]));
  const largest_first = [...units].reverse();
  const time = (gap) => `${whole}${t.hours_word}${t[gap]}${whole}${t.minutes_word}${number}`
    + `${t.seconds_word}`;
  const time_of = (found, at) => ({ hours: +found[at], minutes: +found[at + 1],
    seconds: +found[at + 2] });
  const forms = [
    {
      pattern: `^(\\S+)${t.star_in_constellation}(.+)${t.star_is}(\\d+\\.\\d)${trim('star_light_years_end')}$`,
      last: last_line(trimmed(texts.star_light_years_end)),
      answer: ([, name, , light_years]) => ({ kind: 'star', name, light_years }),
    },
    {
      pattern: `^(\\S+)${t.star_in_constellation}(.+)${t.star_is}(\\d+\\.\\d+)${trim('star_km_end')}$`,
      last: last_line(trimmed(texts.star_km_end)),
      answer: ([, name, , km]) => ({ kind: 'star_km', name, km }),
    },
    {
      pattern: `^${t.star_list_heading}$`,
      last: texts.star_list_heading,
      answer: () => ({ kind: 'star_list' }),
    },
    {
      pattern: `^${t.planet_list_heading}$`,
      last: texts.planet_list_heading,
      answer: () => ({ kind: 'planet_list' }),
    },
    {
      pattern: `^${trim('pair_start')}(\\S+)${t.pair_and}(\\S+)${t.pair_between}(\\d+)`
        + `${t.pair_conjunction}(\\d+)${trim('pair_opposition')}$`,
      last: last_line(trimmed(texts.pair_opposition)),
      answer: ([, near, far, conjunction_km, opposition_km]) => (
        { kind: 'pair', near, far, conjunction_km, opposition_km }),
    },
    {
      pattern: `^${trim('pair_light_start')}${time('light_time_break')}${t.pair_light_or}`
        + `${time('light_time_space')}${trim('pair_light_end')}$`,
      last: texts.seconds_word + trimmed(texts.pair_light_end),
      answer: (found) => ({
        kind: 'pair_light', conjunction: time_of(found, 1), opposition: time_of(found, 4),
      }),
    },
    {
      pattern: `^${trim('sun_start')}(\\S+)${t.sun_middle}(\\d+)${trim('sun_end')}$`,
      last: last_line(trimmed(texts.sun_end)),
      answer: ([, name, km]) => ({ kind: 'sun', name, km }),
    },
    {
      pattern: `^${trim('sun_light_start')}(\\S+)${t.sun_light_middle}${time('light_time_break')}$`,
      last: texts.seconds_word,
      answer: (found) => ({ kind: 'sun_light', name: found[1], time: time_of(found, 2) }),
    },
    {
      // Two equal bodies: the 0 km line and the selection again. The same line followed by
      // anything else is the way out of the selection ("0" and "0"), which is no answer.
      pattern: `^${escaped(trimmed(texts.same_body + texts.planet_selection_heading))}$`,
      last: trimmed(texts.planet_selection_heading),
      answer: () => ({ kind: 'same' }),
    },
    {
      pattern: `${t.prompt_end}${number} (${units.map(escaped).join('|')})${t.to_km_between}`
        + `${number}${trim('to_km_end')}$`,
      last: last_line(trimmed(texts.to_km_end)),
      answer: ([, amount, unit, km]) => ({ kind: 'to_km', amount, unit, km }),
    },
    {
      pattern: `^${trim('split_heading')}\n${largest_first.map((unit, at) => (
        at + 1 < largest_first.length ? `(\\d+) ${escaped(unit)}` : `${number} ${escaped(unit)}`))
        .join('\n')}$`,
      last: ` ${units[0]}`,
      // Largest unit first; the last count is the light-seconds, as written.
      answer: ([, ...counts]) => ({ kind: 'to_light', counts: counts.reverse() }),
    },
  ];
  return forms.map((form) => ({
    ...form,
    regex: new RegExp(form.pattern),
    lines: form.pattern.split('\n').length,
  }));
}

// reading: { texts, units } as page_data writes them (texts, and the light units' names).
// on_answer(answer) gets each answer: { kind, ... } as answer_forms gives them.
export function open_answer_reader({ texts, units }, on_answer) {
  const forms = answer_forms(texts, units);

  // How the lines end that may end an answer, as one expression: it finds them all in one pass.
  const last_lines = new RegExp(`(?:${[...new Set(forms.map((form) => form.last))].map(escaped)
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
    last_lines.lastIndex = 0;
    for (let found = last_lines.exec(lines); found; found = last_lines.exec(lines)) {
      // Most answers come whole; the lines before these are joined only for one that does not.
      const end = last_lines.lastIndex - 1;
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
