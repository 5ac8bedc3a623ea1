import { createContext } from "react";
import type { UseFormReturn } from "react-hook-form";
import { uploadMedia } from "@/data/server/mediaApi";
import type { AttachmentFormValue, ChaptersForm } from "@/exercise/editor/chaptersForm";

export type AttachmentPath = `chapters.${number}.materials.${number}.attachments.${number}`;

/** "dropped": the attachment was removed, or another file was chosen for it, in the meantime. */
type UploadOutcome = "stored" | "dropped" | { failure: unknown };

function pathOfAttachment({ chapters }: ChaptersForm, id: string): AttachmentPath | undefined {
  for (const [chapter, { materials }] of chapters.entries()) {
    for (const [material, { attachments }] of materials.entries()) {
      const index = attachments.findIndex((attachment) => attachment.id === id);
      if (index >= 0) return `chapters.${chapter}.materials.${material}.attachments.${index}`;
    }
  }
  return undefined;
}

/**
 * The running uploads of a chapters form. They outlive the editors that start them, and find their
 * attachment by its id, because positions move as cards are removed.
 */
export function attachmentUploads(
  form: Pick<UseFormReturn<ChaptersForm>, "getValues" | "setValue">,
) {
  const running = new Map<string, Promise<UploadOutcome>>();

  function store(path: AttachmentPath, file: File, mediaKey: string) {
    const attachment = form.getValues(path);
    const uploaded: AttachmentFormValue = {
      ...attachment,
      source: "upload",
      // Learners are given the link when there is one, so it must not outlast the upload.
      url: "",
      mediaKey,
      fileName: file.name,
      mimeType: file.type || undefined,
      sizeBytes: file.size,
      title: attachment.type === "video" ? attachment.title : file.name,
    };
    form.setValue(path, uploaded, { shouldDirty: true });
  }

  function upload({ id, type }: AttachmentFormValue, file: File): Promise<UploadOutcome> {
    const end = (finish: (path: AttachmentPath) => UploadOutcome) => {
      if (running.get(id) !== task) return "dropped";
      running.delete(id);
      const path = pathOfAttachment(form.getValues(), id);
      return path ? finish(path) : "dropped";
    };
    const task: Promise<UploadOutcome> = uploadMedia(file, type).then(
      (mediaKey) =>
        end((path) => {
          store(path, file, mediaKey);
          return "stored";
        }),
      (failure) => {
        console.error("Attachment upload failed:", failure);
        return end(() => ({ failure }));
      },
    );
    running.set(id, task);
    return task;
  }

  /** Waits for every running upload, and fails when one of them does. */
  async function finished() {
    while (running.size > 0) {
      const outcome = await Promise.race(running.values());
      if (typeof outcome === "object") throw outcome.failure;
    }
  }

  return { upload, finished };
}

type AttachmentUploads = ReturnType<typeof attachmentUploads>;

export const AttachmentUploadsContext = createContext<AttachmentUploads | null>(null);
