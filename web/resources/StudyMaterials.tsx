import type { ChapterText } from "@/data/records/course";
import { paragraphsOf } from "@/state/course/structure/chapterTexts";
import { AttachmentItem, type PlayHandler } from "./attachments/AttachmentItem";
import { Paragraphs } from "./Paragraphs";
import type { ChapterPlace } from "./resourceEvents";
import styles from "./StudyMaterials.module.css";

interface StudyMaterialsProps extends ChapterPlace {
  texts: readonly ChapterText[];
  /** The heading of a section that has no title, from its position counted from 1. */
  untitled: (position: number) => string;
  onPlayVideo: PlayHandler;
}

/** A chapter's study texts, each under a third-level heading and followed by its attachments. */
export function StudyMaterials({ texts, untitled, ...attachmentProps }: StudyMaterialsProps) {
  return texts.map((text, index) => (
    <div key={index} className={styles.section}>
      <h3>{text.sectionTitle?.trim() || untitled(index + 1)}</h3>
      <Paragraphs texts={paragraphsOf(text)} />
      {text.attachments && text.attachments.length > 0 && (
        <div className={styles.attachments}>
          {text.attachments.map((attachment) => (
            <AttachmentItem key={attachment.id} attachment={attachment} {...attachmentProps} />
          ))}
        </div>
      )}
    </div>
  ));
}
