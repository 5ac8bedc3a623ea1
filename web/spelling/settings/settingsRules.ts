import type { SpellingSettings } from "@/spelling/learner/spellingData";

export type Voice = Pick<SpeechSynthesisVoice, "name" | "lang">;

export type SteppedSetting = Exclude<keyof SpellingSettings, "selectedVoice">;

export const DEFAULT_SETTINGS: SpellingSettings = {
  currentFontSize: 16,
  pitch: 1,
  rate: 1,
  volume: 1,
  selectedVoice: "",
};

const RANGES = {
  currentFontSize: { min: 16, max: 36, step: 2 },
  pitch: { min: 0, max: 2, step: 0.1 },
  rate: { min: 0.5, max: 2, step: 0.1 },
  volume: { min: 0, max: 1, step: 0.1 },
};

export const SPEECH_LABELS = { pitch: "Pitch", rate: "Rate", volume: "Volume" };

export function zoomPercent(fontSize: number): number {
  return 100 + ((fontSize - 16) / 2) * 10;
}

/** One press of a "-" (-1) or "+" (1) button: the new value, and what to announce. */
export function stepSetting(name: SteppedSetting, current: number, direction: 1 | -1) {
  const { min, max, step } = RANGES[name];
  const value = Math.min(max, Math.max(min, Math.round((current + direction * step) * 10) / 10));
  const isZoom = name === "currentFontSize";
  if (value !== current) {
    const message = isZoom
      ? `Zoom level is ${zoomPercent(value)}%`
      : `${SPEECH_LABELS[name]} is now ${value}`;
    return { value, message };
  }
  const [end, hundreds] = direction > 0 ? ["Maximum", "two"] : ["Minimum", "one"];
  const bound = isZoom ? `zoom level ${hundreds} hundred percent` : `${name} ${value}`;
  return { value, message: `${end} ${bound} reached` };
}

/** An online voice falls silent without a connection, and this course needs none. */
const isEligible = ({ name }: Voice) => !/online/i.test(name);

/** The best installed Indian voice, else the first of `fallbacks`; empty when there is none. */
export function defaultSpellingVoice(voices: Voice[], fallbacks = voices.filter(isEligible)) {
  const indian = voices.filter((voice) => isEligible(voice) && /^(hi|en)-in$/i.test(voice.lang));
  const preferred = indian.find(({ name }) => /neerja|prabhat/i.test(name));
  return (preferred ?? indian[0] ?? fallbacks[0])?.name ?? "";
}

/** What must be stored so that the settings name a usable voice; nothing when they do. */
export function repairedSettings(
  saved: Partial<SpellingSettings> | undefined,
  voices: Voice[],
): SpellingSettings | undefined {
  const wanted = saved?.selectedVoice;
  const selectedVoice = defaultSpellingVoice(voices);
  const isUsable = voices
    .filter(isEligible)
    .some(({ name, lang }) => name === wanted || lang === wanted);
  if (isUsable || wanted === selectedVoice) return undefined;
  return { ...DEFAULT_SETTINGS, ...saved, selectedVoice };
}
