import { ImageIcon, Upload } from "lucide-react";
import { useRef } from "react";
import { useWatch } from "react-hook-form";
import type { CourseInformationValues } from "@/authoring/api/courseInformation";
import { FileChooser } from "@/authoring/forms/FileChooser";
import layout from "@/authoring/forms/formLayout.module.css";
import { Button } from "@/frame/controls/Button";
import { FieldHint } from "@/frame/forms/FieldHint";
import styles from "./ThumbnailGroup.module.css";
import { suggestedThumbnailFor } from "./thumbnailFiles";
import type { useThumbnail } from "./useThumbnail";

type Thumbnail = ReturnType<typeof useThumbnail>;

export function ThumbnailGroup(thumbnail: Thumbnail) {
  const { preview, isUploading, chooseFile } = thumbnail;
  const chooser = useRef<HTMLInputElement>(null);
  const verb = preview ? "Change" : "Upload";
  return (
    <fieldset className={styles.group}>
      <legend id="thumbnail-label" className="sr-only">
        Course Thumbnail
      </legend>
      <div className={styles.frame}>
        {preview ? <img src={preview} alt="Course thumbnail preview" /> : <ImageIcon aria-hidden />}
      </div>
      <div className={styles.controls}>
        <Button
          variant="secondary"
          icon={<Upload aria-hidden />}
          busy={isUploading}
          aria-label={`${verb} course thumbnail image`}
          onClick={() => chooser.current?.click()}
        >
          {isUploading ? "Uploading..." : `${verb} Thumbnail`}
        </Button>
        <FileChooser ref={chooser} accept=".jpg,.jpeg,.png" onChoose={chooseFile} />
        <FieldHint>Recommended: 1280×720 px · JPG or PNG · Max 5 MB</FieldHint>
        {isUploading && (
          <FieldHint aria-live="polite" aria-atomic>
            Uploading...
          </FieldHint>
        )}
        <Suggestion {...thumbnail} />
      </div>
    </fieldset>
  );
}

function Suggestion({ isUploading, chooseSuggestion }: Thumbnail) {
  const courseName = useWatch<CourseInformationValues, "courseName">({ name: "courseName" });
  const suggestion = suggestedThumbnailFor(courseName);
  if (!suggestion) return null;
  const { label, url } = suggestion;
  return (
    <p className={layout.row}>
      Suggested:
      <Button
        variant="secondary"
        size="sm"
        icon={<img src={url} alt={`${label} icon`} className={styles.suggestion} />}
        busy={isUploading}
        aria-label={`Use ${label} icon as thumbnail`}
        title={`Click to use the ${label} icon as your course thumbnail`}
        onClick={() => chooseSuggestion(suggestion)}
      >
        <span className={styles.offer}>
          Use <strong>{label}</strong> icon {isUploading && "(uploading…)"}
        </span>
      </Button>
    </p>
  );
}
