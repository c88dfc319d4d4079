// The day of the view from above: read from and written to the date field ("JJJJ-MM-TT"), moved
// by days, months and years, and held to the orbits' range (`range`: { first, last } as days, from
// the program's page data). Days are calendar days; the figures are for 0 h UTC of each, as on the
// command line.

const as_time = ({ year, month, day }) => Date.UTC(year, month - 1, day);
const from_time = (time) => {
  const date = new Date(time);
  return { year: date.getUTCFullYear(), month: date.getUTCMonth() + 1, day: date.getUTCDate() };
};

// "2026-12-14"
export function iso_day({ year, month, day }) {
  const two = (value) => String(value).padStart(2, '0');
  return `${String(year).padStart(4, '0')}-${two(month)}-${two(day)}`;
}

// The day of a date field's value, or null for none.
export function read_day(value) {
  const found = /^(\d{4})-(\d{2})-(\d{2})$/.exec(value);
  return found ? { year: +found[1], month: +found[2], day: +found[3] } : null;
}

// The day held to the range.
export function in_range(day, range) {
  const time = Math.min(Math.max(as_time(day), as_time(range.first)), as_time(range.last));
  return from_time(time);
}

// The day `count` days, months or years on (back where negative); a month or year on from the
// 31st is the month's last day.
export function step_day(day, unit, count, range) {
  if (unit === 'day') {
    return in_range(from_time(as_time(day) + count * 86400000), range);
  }
  const months = (day.year * 12 + day.month - 1) + (unit === 'month' ? count : 12 * count);
  const year = Math.floor(months / 12);
  const month = months % 12 + 1;
  const last = new Date(Date.UTC(year, month, 0)).getUTCDate();
  return in_range({ year, month, day: Math.min(day.day, last) }, range);
}

// The person's local date today.
export function local_today(range, now = new Date()) {
  return in_range({ year: now.getFullYear(), month: now.getMonth() + 1, day: now.getDate() },
    range);
}
