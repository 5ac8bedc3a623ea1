import type { ExerciseRecord } from "@/data/records/exercise";
import { isDynamicAnswerExercise } from "./templates";

export function hasSkipValidation(exercise: ExerciseRecord): boolean {
  return exercise.data.custom?.skipValidation === true;
}

export function isAlwaysPassProbe(probeType: string | undefined): boolean {
  return probeType === "ALWAYS_PASS";
}

export function isAlwaysPassExercise(exercise: ExerciseRecord): boolean {
  const probeType = exercise.data.templateData?.answerSource?.probeType;
  return isDynamicAnswerExercise(exercise) && isAlwaysPassProbe(probeType);
}

/** Such an exercise is never counted as right or wrong and adds nothing to the total marks. */
export function isNonValidated(exercise: ExerciseRecord): boolean {
  return hasSkipValidation(exercise) || isAlwaysPassExercise(exercise);
}
