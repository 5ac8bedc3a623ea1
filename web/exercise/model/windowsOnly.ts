import type { ExerciseRecord } from "@/data/records/exercise";
import { isAlwaysPassExercise } from "./nonValidated";
import { isActionExercise, isDynamicAnswerExercise } from "./templates";

export function isWindowsOnlyExercise(exercise: ExerciseRecord): boolean {
  if (!isDynamicAnswerExercise(exercise)) return isActionExercise(exercise);
  const platform = exercise.data.templateData?.answerSource?.platform;
  return platform === "windows" && !isAlwaysPassExercise(exercise);
}
