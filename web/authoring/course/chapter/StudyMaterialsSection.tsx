import { AttachmentCard } from "@/authoring/course/cards/AttachmentCard";
import layout from "@/authoring/forms/formLayout.module.css";
import type { PayloadFile } from "@/data/records/coursePayload";
import { Paragraphs } from "@/resources/Paragraphs";
import { ChapterVideos } from "@/resources/video/ChapterVideos";
import styles from "./chapter.module.css";
import { SectionCommentsButton } from "./SectionCommentsButton";
import type { ChapterSectionProps } from "./sectionProps";

const HEADING_ID = "study-materials-heading";

export function StudyMaterialsSection(props: ChapterSectionProps) {
  const { texts = [], files = [], videos = [] } = props.chapter.content ?? {};
  if (texts.length + files.length + videos.length === 0) return null;

  return (
    <section aria-labelledby={HEADING_ID} className={styles.section}>
      <div className={layout.spread}>
        <h2 id={HEADING_ID}>Study Materials</h2>
        <SectionCommentsButton {...props} section="Study Materials" />
      </div>
      {texts.map((text, index) => (
        <div key={index} className={styles.material}>
          {text.sectionTitle && <h3>{text.sectionTitle}</h3>}
          <Paragraphs texts={[text.content ?? []].flat()} />
          <Attachments files={text.files} />
        </div>
      ))}
      <Attachments files={files} />
      {videos.length > 0 && <ChapterVideos chapterVideos={videos} />}
    </section>
  );
}

function Attachments({ files }: { files?: PayloadFile[] }) {
  if (!files?.length) return null;
  return (
    <div className={styles.attachments}>
      {files.map((file, index) => (
        <AttachmentCard key={index} file={file} />
      ))}
    </div>
  );
}
