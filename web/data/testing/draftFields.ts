import type { DraftFields } from "@/data/drafts/chapterExerciseDraft";

export function draftFields(
  fields: Pick<DraftFields, "courseId" | "chapterId"> & Partial<DraftFields>,
): DraftFields {
  return {
    mode: "learn",
    exercises: {},
    currentExerciseId: null,
    exerciseOrderIds: [],
    persistedProgressIds: [],
    startTime: null,
    totalPausedDuration: 0,
    ...fields,
  };
}
