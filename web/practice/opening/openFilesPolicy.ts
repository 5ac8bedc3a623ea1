import type { ExerciseStatus } from "@/data/records/answer";
import { MAX_ATTEMPTS } from "@/state/session/exerciseStatus";

export function showsStartAttempt(exercise: {
  hasEnvironmentFile: boolean;
  hasReferenceFile: boolean;
  skipValidationEnabled: boolean;
}): boolean {
  return (
    exercise.hasEnvironmentFile || exercise.hasReferenceFile || !exercise.skipValidationEnabled
  );
}

function isQuestionFinished(status: ExerciseStatus | undefined): boolean {
  if (!status) return false;
  return status.validationSkipped === true || status.isCorrect || status.attempts >= MAX_ATTEMPTS;
}

/** Open Files offers the reference files, and the workspace only when it is not the answer. */
export function canOpenFiles(
  status: ExerciseStatus | undefined,
  files: { hasTargetFile: boolean; hasEnvironmentFile: boolean; hasReferenceFile: boolean },
): boolean {
  const opensWorkspace = files.hasEnvironmentFile && !files.hasTargetFile;
  return isQuestionFinished(status) && (opensWorkspace || files.hasReferenceFile);
}
