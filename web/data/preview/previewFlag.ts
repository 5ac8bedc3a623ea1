let previewCourseId: string | null = null;
const listeners = new Set<() => void>();

/** Whether a creator is previewing the given course, or any course when none is given. */
export function isPreviewActive(courseId?: string): boolean {
  return previewCourseId !== null && (courseId === undefined || courseId === previewCourseId);
}

export function getPreviewCourseId(): string | null {
  return previewCourseId;
}

export function setPreviewCourseId(courseId: string | null): void {
  if (courseId === previewCourseId) return;
  previewCourseId = courseId;
  for (const listener of [...listeners]) listener();
}

export function subscribePreview(listener: () => void): () => void {
  listeners.add(listener);
  return () => void listeners.delete(listener);
}
