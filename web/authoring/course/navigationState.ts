import type { PayloadChapter, PayloadExercise } from "@/data/records/coursePayload";

/** What the chapter page hands to the exercise page, which then need not load the course. */
export interface ExercisePageState {
  chapter?: PayloadChapter;
  exercise?: PayloadExercise;
  nextOrderIndex?: number;
}

/** After a deletion the exercise page names the exercise next to the deleted one, if there is one. */
export interface ChapterPageState {
  exerciseDeleteFocus?: { exerciseId: string | null };
}
