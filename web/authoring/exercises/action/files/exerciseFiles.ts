import type { SystemPreStep } from "@/data/records/exercise";
import type { FileUpload } from "@/exercise/editor/editorItem";
import { DOWNLOADS, type ExerciseFileKind } from "@/exercise/files/preSteps";

export type PreStepFunction = NonNullable<NonNullable<SystemPreStep["action"]>["fn"]>;

export const ACCEPTED_EXTENSIONS = [
  ".pdf",
  ".txt",
  ".doc",
  ".docx",
  ".xls",
  ".xlsx",
  ".ppt",
  ".pptx",
  ".csv",
  ".rtf",
];

export const isAcceptedFile = ({ name }: File) =>
  ACCEPTED_EXTENSIONS.some((extension) => name.toLowerCase().endsWith(extension));

export const isReusedFile = (entry: SystemPreStep) => entry.action?.fn === "useExistingFile";

/** A reused name becomes part of a path on the learner's computer. */
export const isPlainFileName = (name: string) => !/[/\\]|\.\./.test(name);

export function isFileOfKind(entry: SystemPreStep, kind: ExerciseFileKind): boolean {
  return entry.action?.fn === DOWNLOADS[kind].fn || (kind === "environment" && isReusedFile(entry));
}

export const fileEntry = (fn: PreStepFunction, fileName = ""): SystemPreStep => ({
  action: { fn, fnArgs: [fileName] },
});

export function withFileName<Entry extends SystemPreStep>(entry: Entry, fileName: string): Entry {
  const fnArgs = [fileName, ...(entry.action?.fnArgs?.slice(1) ?? [])];
  return { ...entry, action: { ...entry.action, fnArgs } };
}

export function uploadButtonState(status: FileUpload["status"], hasFile: boolean, noun: string) {
  if (status === "uploading") return { text: "Uploading…", name: `Uploading ${noun}…` };
  if (status === "error") return { text: "Retry", name: `Retry ${noun} upload` };
  const text = hasFile ? "Replace" : "Upload";
  return { text, name: `${text} ${noun}` };
}

/** Where the entries of one kind stand in the exercise's list. */
export function positionsOfKind(entries: SystemPreStep[], kind: ExerciseFileKind): number[] {
  return entries.flatMap((entry, position) => (isFileOfKind(entry, kind) ? [position] : []));
}
