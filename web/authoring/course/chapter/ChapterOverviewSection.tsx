import { Fact } from "@/authoring/course/cards/Fact";
import { prerequisitesOf } from "@/authoring/course/chapterFacts";
import { contentFocusMark } from "@/authoring/course/tree/contentArea";
import layout from "@/authoring/forms/formLayout.module.css";
import { Badge } from "@/frame/controls/Badge";
import styles from "./chapter.module.css";
import { SectionCommentsButton } from "./SectionCommentsButton";
import type { ChapterSectionProps } from "./sectionProps";

const HEADING_ID = "chapter-overview-heading";

export function ChapterOverviewSection(props: ChapterSectionProps) {
  const { chapter } = props;
  const status = chapter.status || "draft";
  return (
    <section aria-labelledby={HEADING_ID} className={styles.section}>
      <div className={layout.spread}>
        <div className={layout.row}>
          <h2 id={HEADING_ID} {...contentFocusMark}>
            Chapter Overview
          </h2>
          <Badge>{status.charAt(0).toUpperCase() + status.slice(1)}</Badge>
        </div>
        <SectionCommentsButton {...props} section="Chapter Overview" />
      </div>
      <Fact stacked label="Goal" text={chapter.custom?.goal || chapter.description} />
      <Fact stacked label="Pre-requisites" text={prerequisitesOf(chapter)} />
      <Fact stacked label="Topics" text={chapter.custom?.topics} />
    </section>
  );
}
