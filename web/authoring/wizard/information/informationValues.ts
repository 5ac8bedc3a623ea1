import {
  type CourseInformationValues,
  type ScreenReaderKey,
  type ScreenReaderSelection,
  screenReaderOptions,
} from "@/authoring/api/courseInformation";
import type { WizardCourse } from "@/authoring/wizard/wizardCourseData";

export const difficultyOptions = ["Beginner", "Intermediate", "Advanced"].map((level) => ({
  value: level,
  label: level,
}));

export const operatingSystemOptions = [
  "Windows 10",
  "Windows 11",
  "macOS",
  "iOS",
  "Android",
  "All",
];

/** The order in which the fields stand on the screen. */
export const requiredFields = [
  "courseName",
  "difficultyLevel",
  "courseOverview",
  "screenReaders",
  "operatingSystem",
] as const;

function selectionOf(isOn: (key: ScreenReaderKey) => boolean): ScreenReaderSelection {
  return Object.fromEntries(screenReaderOptions.map(({ key }) => [key, isOn(key)]));
}

function parseScreenReaders(text = ""): ScreenReaderSelection {
  const names = text.split(",").map((name) => name.trim().toLowerCase());
  return selectionOf((key) => names.includes(key) || names.includes("all"));
}

/** "All" takes the other boxes along, both on and off. */
export function withScreenReader(
  selection: ScreenReaderSelection,
  key: ScreenReaderKey,
  isOn: boolean,
): ScreenReaderSelection {
  return key === "all" ? selectionOf(() => isOn) : { ...selection, [key]: isOn };
}

/** The form's values for a loaded course, or the empty form. */
export function informationValuesOf(course?: WizardCourse): CourseInformationValues {
  const settings = course?.data;
  const thumbnail = course?.thumbnailUrl;
  return {
    courseName: course?.title ?? "",
    difficultyLevel: settings?.difficultyLevel ?? "",
    courseOverview: course?.description ?? "",
    screenReaders: parseScreenReaders(settings?.screenReader),
    operatingSystem: settings?.os ?? settings?.operatingSystem ?? "",
    thumbnailKey: thumbnail?.startsWith("data:") ? undefined : thumbnail,
  };
}
