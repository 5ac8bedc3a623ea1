import { trackLearningEvent } from "@/data/learning-events/learningEventQueue";
import type { ExerciseRecord } from "@/data/records/exercise";
import { referenceFilesOf, targetFileNameOf } from "@/exercise/files/preSteps";
import { announce } from "@/frame/announcer/announce";
import { openReferenceFile, openTargetFile } from "@/practice/opening/fileActions";

export function trackFileOpen(
  file: "environment" | "reference" | "target",
  exercise: ExerciseRecord,
) {
  if (!exercise.hierarchy) return;
  const { courseId, chapterId } = exercise.hierarchy;
  trackLearningEvent({
    kind: `exercise_${file}_file_open`,
    courseId,
    chapterId,
    itemId: exercise.id,
  });
}

/** One file that cannot be opened does not hold back the others. */
export async function openReferenceFiles(exercise: ExerciseRecord): Promise<void> {
  if (!exercise.hierarchy) return;
  for (const { filename } of referenceFilesOf(exercise)) {
    announce(`Opening reference file ${filename}.`);
    try {
      await openReferenceFile(exercise.hierarchy.courseId, exercise.id, filename);
      trackFileOpen("reference", exercise);
    } catch (error) {
      console.error("[useSystemActionExercise] Failed to open reference file:", error);
      announce(`Could not open reference file ${filename}.`, "assertive");
    }
  }
}

export async function openExpectedOutcome(exercise: ExerciseRecord): Promise<void> {
  const filename = targetFileNameOf(exercise);
  if (!filename || !exercise.hierarchy) {
    announce("No expected outcome file is set up for this exercise.", "assertive");
    return;
  }
  try {
    await openTargetFile(exercise.hierarchy.courseId, exercise.id, filename);
    announce("Expected outcome file opened.");
    trackFileOpen("target", exercise);
  } catch (error) {
    console.error("[useSystemActionExercise] Failed to open target file:", error);
    announce("Could not open the expected outcome file.", "assertive");
  }
}
