import type { CourseFilters } from "@/data/records/coursePayload";

export const ALL = "All";

export type FilterField = keyof CourseFilters;
export type FilterSelection = Record<FilterField, string[]>;

export interface FilterCategory {
  id: "screenReader" | "operatingSystem" | "language";
  field: FilterField;
  /** Besides "All". */
  options: { value: string; label: string }[];
}

const named = (...values: string[]) => values.map((value) => ({ value, label: value }));

export const FILTER_CATEGORIES: readonly [FilterCategory, ...FilterCategory[]] = [
  {
    id: "screenReader",
    field: "screenReader",
    options: named("NVDA", "JAWS", "Narrator", "VoiceOver"),
  },
  {
    id: "operatingSystem",
    field: "os",
    options: [
      ...named("Windows 10", "Windows 11"),
      { value: "macOS", label: "Mac OS" },
      ...named("Linux", "Android", "iOS"),
    ],
  },
  {
    id: "language",
    field: "language",
    options: [
      { value: "en", label: "English" },
      { value: "hi", label: "Hindi" },
      { value: "kn", label: "Kannada" },
    ],
  },
];

/** The values of one field, given as a list or as comma-separated text, without "All". */
function valuesOf(field: unknown): string[] {
  return [field]
    .flat()
    .flatMap((part) => (typeof part === "string" ? part.split(",") : []))
    .map((value) => value.trim())
    .filter((value) => value && value.toLowerCase() !== ALL.toLowerCase());
}

export function normaliseFilters(filters: Partial<Record<FilterField, unknown>>): CourseFilters {
  const normalised: CourseFilters = {};
  for (const { field } of FILTER_CATEGORIES) {
    const values = valuesOf(filters[field]);
    if (values.length > 0) normalised[field] = values.join(", ");
  }
  return normalised;
}

export function activeFilterFields(filters: CourseFilters): string[] {
  return Object.keys(normaliseFilters(filters));
}

export function hasActiveFilters(filters: CourseFilters): boolean {
  return activeFilterFields(filters).length > 0;
}

const orAll = (values: string[]) => (values.length > 0 ? values : [ALL]);

export function selectionOf({ screenReader, os, language }: CourseFilters): FilterSelection {
  return {
    screenReader: orAll(valuesOf(screenReader)),
    os: orAll(valuesOf(os)),
    language: orAll(valuesOf(language)),
  };
}

/** "All" excludes every other option, and returns when the last of them is deselected. */
export function toggleOption(selected: string[], value: string): string[] {
  const wasSelected = selected.includes(value);
  if (value === ALL) return wasSelected ? [] : [ALL];
  const others = selected.filter((other) => other !== ALL && other !== value);
  return wasSelected ? orAll(others) : [...others, value];
}
