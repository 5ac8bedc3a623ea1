import { chapterIdsOf, type ModuleOutline } from "./chapterOrder";

export type ProgressStatus = "notStarted" | "inProgress" | "completed";

type Ids = ReadonlySet<string>;

export function chapterStatus(chapterId: string, completed: Ids, started: Ids): ProgressStatus {
  if (completed.has(chapterId)) return "completed";
  return started.has(chapterId) ? "inProgress" : "notStarted";
}

export function structureStatus(
  module: ModuleOutline,
  completed: Ids,
  started: Ids,
  currentChapterId?: string,
): ProgressStatus {
  const ids = chapterIdsOf(module);
  if (ids.length > 0 && ids.every((id) => completed.has(id))) return "completed";
  const isTouched = (id: string) => completed.has(id) || started.has(id) || id === currentChapterId;
  return ids.some(isTouched) ? "inProgress" : "notStarted";
}
