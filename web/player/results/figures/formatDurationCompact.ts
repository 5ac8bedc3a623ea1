export interface DurationWords {
  hr: string;
  min: string;
  sec: string;
  zeroMinutes: string;
}

/** The two largest units, leaving out one that is zero: "1 hr 1 min", "1 min", "59 sec". */
export function formatDurationCompact(milliseconds: number, words: DurationWords): string {
  const seconds = Number.isFinite(milliseconds) ? Math.max(0, Math.floor(milliseconds / 1000)) : 0;
  const units = [
    { count: Math.floor(seconds / 3600), word: words.hr },
    { count: Math.floor(seconds / 60) % 60, word: words.min },
    { count: seconds % 60, word: words.sec },
  ];
  const shown = seconds >= 3600 ? units.slice(0, 2) : units;
  const parts = shown.filter(({ count }) => count > 0).map(({ count, word }) => `${count} ${word}`);
  return parts.join(" ") || words.zeroMinutes;
}
