import { readJson, sessionStore } from "@/data/browser/browserStorage";

// A focus intent tells the next page where the focus belongs. It lapses, so that one which was
// never consumed cannot move the focus on some later visit.

const CHAPTER_KEY = "learner.chapter.focusIntent";
const MODULE_KEY = "learner.module.focusIntent";
const MAX_AGE_MS = 10_000;

export type ModuleKind = "rootModule" | "submodule";

interface ChapterFocusIntent {
  source: "sidebar";
  chapterId: string;
  ts: number;
}

interface ModuleFocusIntent {
  kind: ModuleKind;
  moduleId: string;
  ts: number;
}

function store(key: string, intent: object) {
  sessionStore.write(key, JSON.stringify({ ...intent, ts: Date.now() }));
}

function readRecent(
  key: string,
  maxAge: number,
): ({ ts: number } & Record<string, unknown>) | null {
  const stored = readJson(sessionStore, key);
  if (typeof stored !== "object" || stored === null || !("ts" in stored)) return null;
  const { ts } = stored;
  return typeof ts === "number" && Date.now() - ts <= maxAge ? { ...stored, ts } : null;
}

export function setChapterFocusIntent(source: "sidebar", chapterId: string): void {
  if (chapterId) store(CHAPTER_KEY, { source, chapterId });
}

export function readChapterFocusIntent(
  forChapterId?: string,
  maxAge = MAX_AGE_MS,
): ChapterFocusIntent | null {
  const intent = readRecent(CHAPTER_KEY, maxAge);
  if (intent?.source !== "sidebar" || typeof intent.chapterId !== "string") return null;
  if (forChapterId && intent.chapterId !== forChapterId) return null;
  return { source: intent.source, chapterId: intent.chapterId, ts: intent.ts };
}

export function clearChapterFocusIntent(): void {
  sessionStore.remove(CHAPTER_KEY);
}

export function setModuleFocusIntent(kind: ModuleKind, moduleId: string): void {
  if (moduleId) store(MODULE_KEY, { kind, moduleId });
}

export function readModuleFocusIntent(maxAge = MAX_AGE_MS): ModuleFocusIntent | null {
  const intent = readRecent(MODULE_KEY, maxAge);
  if (typeof intent?.moduleId !== "string") return null;
  const { kind, moduleId, ts } = intent;
  return kind === "rootModule" || kind === "submodule" ? { kind, moduleId, ts } : null;
}

export function clearModuleFocusIntent(): void {
  sessionStore.remove(MODULE_KEY);
}
