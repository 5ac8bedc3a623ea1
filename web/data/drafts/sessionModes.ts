import { type LearningMode, normaliseMode } from "@/data/records/learningMode";

const nextModes = new Map<string, LearningMode>();
const chapterModes = new Map<string, LearningMode>();

const chapterKey = (courseId: string, chapterId: string) => `${courseId}::${chapterId}`;

/** Asks for the mode in which the course's next session starts. */
export function setNextSessionMode(courseId: string, mode: LearningMode): void {
  nextModes.set(courseId, mode);
}

export function takeNextSessionMode(courseId: string): LearningMode | undefined {
  const mode = nextModes.get(courseId);
  nextModes.delete(courseId);
  return mode;
}

export function setChapterSessionMode(
  courseId: string,
  chapterId: string,
  mode: LearningMode,
): void {
  chapterModes.set(chapterKey(courseId, chapterId), mode);
}

export function getChapterSessionMode(
  courseId: string,
  chapterId: string,
): LearningMode | undefined {
  return chapterModes.get(chapterKey(courseId, chapterId));
}

export function clearChapterSessionMode(courseId: string, chapterId: string): void {
  chapterModes.delete(chapterKey(courseId, chapterId));
}

export function clearCourseSessionModes(courseId: string): void {
  nextModes.delete(courseId);
  for (const key of chapterModes.keys()) {
    if (key.startsWith(chapterKey(courseId, ""))) chapterModes.delete(key);
  }
}

interface SessionModeQuery {
  isSTLearn?: boolean;
  courseId?: string;
  chapterId?: string;
  sessionMode?: LearningMode;
}

/** The mode that a chapter was started in outranks the one that the session reports. */
export function resolveSessionMode(query: SessionModeQuery): LearningMode {
  const { isSTLearn, courseId = "", chapterId = "", sessionMode } = query;
  if (isSTLearn) return "learn";
  return getChapterSessionMode(courseId, chapterId) ?? normaliseMode(sessionMode);
}
