import { Pencil } from "lucide-react";
import { useNavigate } from "react-router";
import { prerequisitesOf } from "@/authoring/course/chapterFacts";
import { compactDuration, storedDuration } from "@/authoring/course/courseOutline";
import { contentFocusMark, contentItemMark } from "@/authoring/course/tree/contentArea";
import layout from "@/authoring/forms/formLayout.module.css";
import { chapterEditorPath } from "@/authoring/paths";
import { MetaLine } from "@/catalog/cards/MetaLine";
import type { CoursePayload, PayloadChapter } from "@/data/records/coursePayload";
import { Button } from "@/frame/controls/Button";
import styles from "./cards.module.css";
import { Fact } from "./Fact";

interface ChapterSummaryCardProps {
  payload: CoursePayload;
  chapter: PayloadChapter;
  index: number;
}

export function ChapterSummaryCard({ payload, chapter, index }: ChapterSummaryCardProps) {
  const navigate = useNavigate();
  const duration = storedDuration(chapter);
  const counts = Object.entries({
    "Study Material": chapter.content?.texts?.length,
    Videos: chapter.content?.videos?.length,
    Questions: payload.exercises.filter(({ id }) => chapter.exerciseIds?.includes(id)).length,
  }).flatMap(([label, count]) => (count ? `${label}: ${count}` : []));

  return (
    <div {...contentItemMark("chapter", chapter.id)} className={styles.card}>
      <div className={layout.spread}>
        <p className={styles.title}>
          Chapter {index + 1}: {chapter.title}
          {duration && <span className={styles.duration}> ({compactDuration(duration)})</span>}
        </p>
        <Button
          {...contentFocusMark}
          variant="secondary"
          size="sm"
          icon={<Pencil aria-hidden />}
          aria-label={`Edit chapter: ${chapter.title}`}
          onClick={() => navigate(chapterEditorPath(payload.course.id, chapter.id))}
        >
          Edit Chapter
        </Button>
      </div>
      <Fact label="Goal:" text={chapter.custom?.goal} />
      <Fact label="Pre-requisites:" text={prerequisitesOf(chapter)} />
      {counts.length > 0 && <MetaLine facts={counts} />}
    </div>
  );
}
