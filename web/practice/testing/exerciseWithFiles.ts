import type { ExerciseCustom, ExerciseRecord, SystemPreStep } from "@/data/records/exercise";
import { testExercise } from "@/exercise/model/testExercises";

const download =
  (fn: NonNullable<SystemPreStep["action"]>["fn"], keyField: keyof SystemPreStep) =>
  (name: string, mediaKey = `uploads/${name}`): SystemPreStep => ({
    action: { fn, fnArgs: [name] },
    [keyField]: mediaKey,
  });

export const environment = download("downloadFile", "environmentMediaKey");
export const reference = download("downloadReferenceFile", "referenceMediaKey");
export const target = download("downloadTargetFile", "targetMediaKey");

/** For tests: an action exercise of the chapter "ch" in the course "c". */
export function exerciseWithFiles(
  id: string,
  systemPreSteps: SystemPreStep[],
  custom: ExerciseCustom = {},
): ExerciseRecord {
  return {
    ...testExercise("system-action", {}, { id, ...custom }),
    systemPreSteps,
    hierarchy: { courseId: "c", moduleIds: ["m"], chapterId: "ch" },
  };
}
