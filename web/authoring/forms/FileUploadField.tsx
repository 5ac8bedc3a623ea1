import { Upload } from "lucide-react";
import { useId, useRef } from "react";
import { Button } from "@/frame/controls/Button";
import { FieldError } from "@/frame/forms/FieldError";
import { FieldHint } from "@/frame/forms/FieldHint";
import { FileChooser } from "./FileChooser";
import styles from "./FileUploadField.module.css";

export type UploadStatus = "idle" | "uploading" | "error";

interface FileUploadFieldProps {
  label?: string;
  accept?: string;
  currentFile?: string;
  onFileSelect: (file: File) => void;
  disabled?: boolean;
  required?: boolean;
  error?: string;
  ariaLabel?: string;
  buttonText?: string;
  status?: UploadStatus;
  uploadButtonId?: string;
  uploadShortcutTooltip?: string;
}

export function FileUploadField(props: FileUploadFieldProps) {
  const { label, accept = "*/*", buttonText = "Upload", disabled, required } = props;
  const chooser = useRef<HTMLInputElement>(null);
  const fileNameId = useId();
  return (
    <div className={styles.field}>
      {label && <FieldHint>{required ? `${label} *` : label}</FieldHint>}
      <div className={styles.box}>
        <span id={fileNameId} className={styles.fileName}>
          {props.status === "uploading" ? "Uploading..." : props.currentFile || "No file uploaded"}
        </span>
        <Button
          id={props.uploadButtonId}
          variant="secondary"
          size="sm"
          icon={<Upload aria-hidden />}
          aria-label={props.ariaLabel}
          aria-describedby={fileNameId}
          disabled={disabled}
          shortcutTooltip={props.uploadShortcutTooltip}
          onClick={() => chooser.current?.click()}
        >
          {buttonText}
        </Button>
        <FileChooser
          ref={chooser}
          accept={accept}
          disabled={disabled}
          required={required}
          onChoose={props.onFileSelect}
        />
      </div>
      <FieldError>{props.error}</FieldError>
    </div>
  );
}
