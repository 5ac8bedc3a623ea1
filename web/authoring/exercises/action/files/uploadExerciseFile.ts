import type { UseFormReturn } from "react-hook-form";
import { type ItemPath, itemPathOf } from "@/authoring/exercises/itemPaths";
import { messageOf } from "@/data/errors/errorMessages";
import { newUuid } from "@/data/ids/newUuid";
import { uploadMedia } from "@/data/server/mediaApi";
import type { ChaptersForm } from "@/exercise/editor/chaptersForm";
import type { EditorPreStep } from "@/exercise/editor/editorItem";
import { DOWNLOADS, type ExerciseFileKind } from "@/exercise/files/preSteps";
import { announce } from "@/frame/announcer/announce";
import { isAcceptedFile, withFileName } from "./exerciseFiles";

export type FileEntryPath = `${ItemPath}.systemPreSteps.${number}`;

type Form = Pick<UseFormReturn<ChaptersForm>, "getValues" | "setValue" | "clearErrors">;

const NOT_A_DOCUMENT =
  "Only document files are allowed (PDF, TXT, DOC, DOCX, XLS, XLSX, PPT, PPTX, CSV, RTF). Images, audio, and video files are not accepted.";

function pathOfChoice({ chapters }: ChaptersForm, choiceId: string): FileEntryPath | undefined {
  for (const [chapterIndex, { exercises }] of chapters.entries()) {
    for (const [itemIndex, item] of exercises.items.entries()) {
      const entries = item.kind === "actionBased" ? item.systemPreSteps : [];
      const position = entries.findIndex(({ upload }) => upload?.choiceId === choiceId);
      if (position >= 0) return `${itemPathOf(chapterIndex, itemIndex)}.systemPreSteps.${position}`;
    }
  }
  return undefined;
}

/**
 * Uploads a chosen file into an entry. Entries and questions can move meanwhile, so the outcome
 * goes to whichever entry still waits for this choice, and is dropped when none does.
 */
export async function uploadExerciseFile(
  form: Form,
  { path, kind, noun }: { path: FileEntryPath; kind: ExerciseFileKind; noun: string },
  file: File,
) {
  const subject = noun.charAt(0).toUpperCase() + noun.slice(1);
  const chosenFor = form.getValues(path);
  if (!isAcceptedFile(file)) {
    const upload = { status: "idle" as const, ...chosenFor.upload, error: NOT_A_DOCUMENT };
    form.setValue(path, { ...chosenFor, upload });
    return announce(`Error: ${subject} not uploaded. ${NOT_A_DOCUMENT}`);
  }

  const choiceId = newUuid();
  function settle(update: (entry: EditorPreStep) => EditorPreStep, message: string) {
    const pathNow = pathOfChoice(form.getValues(), choiceId);
    if (!pathNow) return;
    const { upload: _, ...entry } = form.getValues(pathNow);
    form.clearErrors(pathNow);
    form.setValue(pathNow, update(entry));
    announce(message);
  }

  form.setValue(path, { ...chosenFor, upload: { status: "uploading", choiceId } });
  announce(`Uploading ${noun}...`);
  try {
    const mediaKey = await uploadMedia(file, kind);
    settle(
      (entry) => ({ ...withFileName(entry, file.name), [DOWNLOADS[kind].keyField]: mediaKey }),
      `${subject} uploaded successfully.`,
    );
  } catch (failure) {
    const error = messageOf(failure, "Upload failed. Please try again.");
    settle(
      (entry) => ({ ...entry, upload: { status: "error", error } }),
      `Error: ${subject} upload failed. ${messageOf(failure, "Please try again.")}`,
    );
  }
}
