import { sessionStore } from "@/data/browser/browserStorage";

const KEY = "learner.continueLearning.autoStartLearnChapterId";

/** Marks the chapter whose learn session the chapter page starts by itself. */
export function setAutoStartLearnChapter(chapterId: string): void {
  sessionStore.write(KEY, chapterId);
}

export function getAutoStartLearnChapter(): string | null {
  return sessionStore.read(KEY);
}

export function clearAutoStartLearnChapter(): void {
  sessionStore.remove(KEY);
}
