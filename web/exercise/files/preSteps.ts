import type { ExerciseRecord, SystemPreStep } from "@/data/records/exercise";

/** The three kinds of file that an exercise's preparatory steps bring along. */
export type ExerciseFileKind = "environment" | "reference" | "target";

export interface ExerciseFile {
  filename: string;
  mediaKey: string;
}

/** How a preparatory step says that it fetches a file of each kind. */
export const DOWNLOADS = {
  environment: { fn: "downloadFile", keyField: "environmentMediaKey" },
  reference: { fn: "downloadReferenceFile", keyField: "referenceMediaKey" },
  target: { fn: "downloadTargetFile", keyField: "targetMediaKey" },
} as const;

function systemPreStepsOf(exercise: ExerciseRecord): SystemPreStep[] {
  const preSteps = exercise.data?.systemPreSteps ?? exercise.systemPreSteps;
  return Array.isArray(preSteps) ? preSteps : [];
}

function fileNameFromMediaKey(mediaKey: string): string {
  return mediaKey.trim().split(/[/\\]/).at(-1) ?? "";
}

export function fileNameArgumentOf(preStep: SystemPreStep): string {
  return String(preStep.action?.fnArgs?.[0] ?? "");
}

/** A step without an action names every file whose media key it carries. */
function downloadOf(preStep: SystemPreStep, kind: ExerciseFileKind): ExerciseFile | undefined {
  const fn = preStep.action?.fn;
  const mediaKey = preStep[DOWNLOADS[kind].keyField];
  if (!mediaKey || (fn && fn !== DOWNLOADS[kind].fn)) return undefined;
  const filename = fn ? fileNameArgumentOf(preStep) : fileNameFromMediaKey(mediaKey);
  return filename ? { filename, mediaKey } : undefined;
}

/** The files of one kind that must be fetched for an exercise. */
export function downloadsOf(exercise: ExerciseRecord, kind: ExerciseFileKind): ExerciseFile[] {
  return systemPreStepsOf(exercise).flatMap((preStep) => downloadOf(preStep, kind) ?? []);
}

/** The file that the learner works in; a reused one was uploaded for another exercise. */
export function environmentFileOf(
  exercise: ExerciseRecord,
): { filename: string; isReused: boolean } | undefined {
  for (const preStep of systemPreStepsOf(exercise)) {
    const isReused = preStep.action?.fn === "useExistingFile";
    const filename = isReused
      ? fileNameArgumentOf(preStep)
      : downloadOf(preStep, "environment")?.filename;
    if (filename?.trim()) return { filename, isReused };
  }
  return undefined;
}

export function hasEnvironmentFile(exercise: ExerciseRecord): boolean {
  return environmentFileOf(exercise) !== undefined;
}

export function referenceFilesOf(exercise: ExerciseRecord): ExerciseFile[] {
  return downloadsOf(exercise, "reference");
}

export function hasReferenceFile(exercise: ExerciseRecord): boolean {
  return referenceFilesOf(exercise).length > 0;
}

/** The name of the expected outcome file, with which the learner's saved file is compared. */
export function targetFileNameOf(exercise: ExerciseRecord): string | undefined {
  return systemPreStepsOf(exercise)
    .filter((preStep) => preStep.action?.fn === "downloadTargetFile")
    .map(fileNameArgumentOf)
    .find(Boolean);
}

export function hasTargetFile(exercise: ExerciseRecord): boolean {
  return targetFileNameOf(exercise) !== undefined;
}
