import { use, useRef, useState } from "react";
import { useFormContext, useWatch } from "react-hook-form";
import { FileUploadField, type UploadStatus } from "@/authoring/forms/FileUploadField";
import { FormRadioGroup } from "@/authoring/forms/FormRadioGroup";
import { FormTextField } from "@/authoring/forms/FormTextField";
import layout from "@/authoring/forms/formLayout.module.css";
import { RemoveButton } from "@/authoring/forms/RemoveButton";
import {
  type AttachmentPath,
  AttachmentUploadsContext,
} from "@/authoring/wizard/chapters/attachmentUploads";
import type { ChaptersForm } from "@/exercise/editor/chaptersForm";
import { announce } from "@/frame/announcer/announce";
import { FieldHint } from "@/frame/forms/FieldHint";

const attachmentTypeOptions = [
  { value: "document", label: "PDF / Document" },
  { value: "audio", label: "Audio" },
  { value: "video", label: "Video" },
];

const VIDEO_SOURCES = [
  { value: "upload", label: "Upload File" },
  { value: "weblink", label: "Weblink" },
];

const CHOOSERS = {
  document: { label: "File size should not exceed 50 MB", accept: ".pdf,.doc,.docx" },
  audio: { label: "Audio file (MP3, WAV) — max 50 MB", accept: ".mp3,.wav,.ogg,.m4a" },
  video: { accept: ".mp4,.mov" },
};

interface AttachmentEditorProps {
  path: AttachmentPath;
  idPrefix: string;
  number: number;
  onRemove: () => void;
}

export function AttachmentEditor({ path, idPrefix, number, onRemove }: AttachmentEditorProps) {
  const { control, getValues } = useFormContext<ChaptersForm>();
  const [type, source, fileName] = useWatch({
    control,
    name: [`${path}.type`, `${path}.source`, `${path}.fileName`],
  });
  const uploads = use(AttachmentUploadsContext);
  const [status, setStatus] = useState<UploadStatus>("idle");
  const editor = useRef<HTMLDivElement>(null);

  async function upload(file: File) {
    setStatus("uploading");
    const outcome = await uploads?.upload(getValues(path), file);
    if (outcome === "dropped") return;
    setStatus(outcome === "stored" ? "idle" : "error");
    // The creator has moved on to another tab or step, where no alert would tell them.
    if (outcome !== "stored" && !editor.current) announce(`Error: Upload failed: ${file.name}`);
  }

  return (
    <div ref={editor} className={layout.inset}>
      <div className={layout.spread}>
        <p className={layout.caption}>Attachment {number}</p>
        <RemoveButton aria-label={`Remove attachment ${number}`} onClick={onRemove} />
      </div>
      <FormRadioGroup
        name={`${path}.type`}
        options={attachmentTypeOptions}
        idPrefix={idPrefix}
        aria-label="Attachment type"
      />
      {type === "video" && (
        <>
          <FieldHint>Video must be in .mp4 or .mov format under 20 MB</FieldHint>
          <FormRadioGroup
            name={`${path}.source`}
            options={VIDEO_SOURCES}
            aria-label="Video source"
          />
        </>
      )}
      {type === "video" && source === "weblink" ? (
        <FormTextField name={`${path}.url`} type="url" label="" placeholder="Paste weblink here" />
      ) : (
        <FileUploadField
          {...CHOOSERS[type]}
          ariaLabel={`Upload ${type} file`}
          currentFile={fileName}
          status={status}
          error={status === "error" ? "Upload failed" : undefined}
          onFileSelect={upload}
        />
      )}
    </div>
  );
}
