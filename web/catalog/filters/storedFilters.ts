import { localStore, readJson, sessionStore, type TextStore } from "@/data/browser/browserStorage";
import type { CourseFilters } from "@/data/records/coursePayload";
import { hasActiveFilters, normaliseFilters } from "./courseFilters";

const KEY = "learner.courseList.appliedFilters";

function read(store: TextStore): CourseFilters {
  const stored = readJson(store, KEY);
  return typeof stored === "object" && stored !== null ? normaliseFilters(stored) : {};
}

export function loadFilters(): CourseFilters {
  const filters = read(localStore);
  if (hasActiveFilters(filters)) return filters;
  // Earlier versions kept the filters for the session only.
  const earlier = read(sessionStore);
  if (hasActiveFilters(earlier)) saveFilters(earlier);
  return earlier;
}

export function saveFilters(filters: CourseFilters): void {
  if (hasActiveFilters(filters)) localStore.write(KEY, JSON.stringify(filters));
  else localStore.remove(KEY);
  sessionStore.remove(KEY);
}
