export const screenReaderOptions = [
  { key: "jaws", label: "JAWS" },
  { key: "nvda", label: "NVDA" },
  { key: "narrator", label: "Narrator" },
  { key: "voiceover", label: "VoiceOver" },
  { key: "talkback", label: "TalkBack" },
  { key: "all", label: "All" },
] as const;

export type ScreenReaderKey = (typeof screenReaderOptions)[number]["key"];
export type ScreenReaderSelection = Partial<Record<ScreenReaderKey, boolean>>;

export interface CourseInformationValues {
  courseName: string;
  difficultyLevel: string;
  courseOverview: string;
  screenReaders: ScreenReaderSelection;
  operatingSystem: string;
  /** A media key, or the full address that a loaded course came with. */
  thumbnailKey?: string;
}

/** The stored text of a selection, such as "JAWS, NVDA"; nothing when no flag is set. */
export function courseScreenReaderLabel(selection: ScreenReaderSelection = {}) {
  if (selection.all) return "All";
  const labels = Object.entries(selection)
    .filter(([, isSet]) => isSet)
    .map(([key]) => screenReaderOptions.find((option) => option.key === key)?.label ?? key);
  return labels.join(", ") || undefined;
}

export function courseInformationBody(values: CourseInformationValues) {
  const { screenReaders, operatingSystem, ...texts } = values;
  return {
    ...texts,
    screenReader: courseScreenReaderLabel(screenReaders),
    os: operatingSystem || undefined,
  };
}
