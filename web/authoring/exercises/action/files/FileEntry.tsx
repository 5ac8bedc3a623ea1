import { useFormContext } from "react-hook-form";
import { FileUploadField } from "@/authoring/forms/FileUploadField";
import { FormFieldError } from "@/authoring/forms/FormFieldError";
import { fieldElementId } from "@/authoring/forms/fieldFocus";
import layout from "@/authoring/forms/formLayout.module.css";
import { RemoveButton } from "@/authoring/forms/RemoveButton";
import { type CreatorChord, shortcutTooltipText } from "@/authoring/shortcuts/creatorShortcuts";
import type { ChaptersForm } from "@/exercise/editor/chaptersForm";
import type { EditorPreStep } from "@/exercise/editor/editorItem";
import { DOWNLOADS, type ExerciseFileKind, fileNameArgumentOf } from "@/exercise/files/preSteps";
import { TextInput } from "@/frame/forms/TextInput";
import {
  ACCEPTED_EXTENSIONS,
  isReusedFile,
  uploadButtonState,
  withFileName,
} from "./exerciseFiles";
import { type FileEntryPath, uploadExerciseFile } from "./uploadExerciseFile";

interface FileEntryProps {
  entry: EditorPreStep;
  path: FileEntryPath;
  kind: ExerciseFileKind;
  sectionId: string;
  /** Its place in the exercise's list. */
  position: number;
  /** Its place among the entries of its kind, from 1. */
  number: number;
  isOneOfSeveral: boolean;
  uploadChord?: CreatorChord;
  onRemove: () => void;
}

export const uploadButtonId = (sectionId: string, kind: ExerciseFileKind, position: number) =>
  `${sectionId}-${kind}-${position}-upload`;

const nounOf = ({ kind, number }: FileEntryProps) =>
  kind === "reference" ? `reference file ${number}` : `${kind} file`;

const fileNameId = (path: FileEntryPath) => `${path}-filename`;

function ReusedFileName({ entry, path }: FileEntryProps) {
  const { setValue, clearErrors } = useFormContext<ChaptersForm>();
  return (
    <TextInput
      id={fileNameId(path)}
      placeholder="Same filename as workspace root environment file"
      value={fileNameArgumentOf(entry)}
      onChange={({ target }) => {
        clearErrors(path);
        setValue(path, withFileName(entry, target.value));
      }}
    />
  );
}

function UploadedFile(props: FileEntryProps) {
  const { entry, path, kind, uploadChord } = props;
  const form = useFormContext<ChaptersForm>();
  const status = entry.upload?.status ?? "idle";
  const button = uploadButtonState(status, Boolean(entry[DOWNLOADS[kind].keyField]), nounOf(props));
  const noun = props.isOneOfSeveral ? nounOf(props) : `${kind} file`;
  return (
    <FileUploadField
      accept={ACCEPTED_EXTENSIONS.join(",")}
      currentFile={fileNameArgumentOf(entry)}
      status={status}
      error={entry.upload?.error}
      buttonText={button.text}
      ariaLabel={button.name}
      uploadButtonId={uploadButtonId(props.sectionId, kind, props.position)}
      uploadShortcutTooltip={uploadChord && shortcutTooltipText(button.name, uploadChord)}
      onFileSelect={(file) => uploadExerciseFile(form, { path, kind, noun }, file)}
    />
  );
}

export function FileEntry(props: FileEntryProps) {
  const { path } = props;
  const isReused = isReusedFile(props.entry);
  return (
    <div className={layout.group}>
      <div className={layout.spread}>
        <span className={layout.caption}>
          {isReused && <label htmlFor={fileNameId(path)}>Reuse existing file</label>}
          {props.isOneOfSeveral && `Reference file ${props.number}`}
        </span>
        <RemoveButton aria-label={`Remove ${nounOf(props)}`} onClick={props.onRemove} />
      </div>
      <div id={fieldElementId(path)}>
        {isReused ? <ReusedFileName {...props} /> : <UploadedFile {...props} />}
      </div>
      <FormFieldError name={path} />
    </div>
  );
}
