import { useId } from "react";
import type { PayloadFile } from "@/data/records/coursePayload";
import { Badge } from "@/frame/controls/Badge";
import { Button } from "@/frame/controls/Button";
import { isWebAddress } from "@/resources/mediaAddress";
import { fileTypeLabel, isViewable } from "./cardLabels";
import styles from "./cards.module.css";

const CHIPS = {
  neutral: {},
  blue: { variant: "info" },
  red: { variant: "error" },
  green: { variant: "success" },
  purple: { className: styles.purple },
} as const;

export function AttachmentCard({ file: { type, name, size, url } }: { file: PayloadFile }) {
  const { label, colour } = fileTypeLabel(type ?? "");
  const viewable = isViewable(type);
  const descriptionId = useId();

  return (
    <div className={styles.attachment}>
      <Badge {...CHIPS[colour]}>{label}</Badge>
      <div id={descriptionId} className={styles.file}>
        {name && <p className={styles.fileName}>{name}</p>}
        {size && <p className={styles.fileSize}>{size}</p>}
      </div>
      {isWebAddress(url) ? (
        // `download` is ignored for another origin, where the file would replace the application.
        <a
          href={url}
          target="_blank"
          rel="noreferrer"
          download={!viewable}
          aria-describedby={descriptionId}
          className="text-link"
        >
          {viewable ? "View" : "Download"}
        </a>
      ) : (
        <Button variant="secondary" size="sm" disabled>
          Download
        </Button>
      )}
    </div>
  );
}
