import { sessionStore, type TextStore } from "@/data/browser/browserStorage";

const TEXT_KEY = "learner.courseList.search";
const ORIGIN_KEY = "learner.courseList.searchNavOrigin";
const ALIVE_FLAG = "__tovaliCourseListSearchAlive";

/** The kind of search result that the learner opened last; it decides where Back leads. */
export type SearchOrigin = "course" | "chapter";

// A search survives navigation but not a reload, which session storage alone would.
function store(): TextStore {
  if (!Reflect.get(window, ALIVE_FLAG)) {
    Reflect.set(window, ALIVE_FLAG, true);
    sessionStore.remove(TEXT_KEY);
    sessionStore.remove(ORIGIN_KEY);
  }
  return sessionStore;
}

export function readSearchText(): string {
  return store().read(TEXT_KEY) ?? "";
}

export function saveSearchText(text: string): void {
  if (text) {
    store().write(TEXT_KEY, text);
  } else {
    store().remove(TEXT_KEY);
    clearSearchOrigin();
  }
}

export function readSearchOrigin(): SearchOrigin | null {
  const origin = store().read(ORIGIN_KEY);
  return origin === "course" || origin === "chapter" ? origin : null;
}

export function saveSearchOrigin(origin: SearchOrigin): void {
  store().write(ORIGIN_KEY, origin);
}

export function clearSearchOrigin(): void {
  store().remove(ORIGIN_KEY);
}
