import { Eye, Play } from "lucide-react";
import { blockAttributes } from "@/catalog/structure/structureTarget";
import { Button } from "@/frame/controls/Button";
import { useTranslation } from "@/frame/translations/i18n";
import type { ProgressStatus } from "@/state/course/structure/progressStatus";
import type { ChapterNode } from "@/state/course/structure/structureNodes";
import styles from "./hierarchy.module.css";
import { toDisplayText } from "./moduleTexts";
import { StatusPill } from "./StatusPill";

const ACTIONS = {
  notStarted: { label: "chapterPage.startChapter", Icon: Play, variant: "primary" },
  inProgress: { label: "chapterPage.resume", Icon: Play, variant: "primary" },
  completed: { label: "chapterPage.reviewChapter", Icon: Eye, variant: "secondary" },
} as const;

const COUNTS = ["studyMaterial", "videos", "questions"] as const;

interface ChapterRowProps {
  chapter: ChapterNode;
  position: number;
  status: ProgressStatus;
  onOpen(): void;
}

export function ChapterRow({ chapter, position, status, onOpen }: ChapterRowProps) {
  const { t } = useTranslation("course");
  const { label, Icon, variant } = ACTIONS[status];
  const titleId = `course-hierarchy-chapter-title-${chapter.id}`;
  const goal = toDisplayText(chapter.goal);

  return (
    <div {...blockAttributes({ kind: "chapter", id: chapter.id })} className={styles.chapter}>
      <div className={styles.head}>
        <p className={styles.title}>
          <span id={titleId}>
            {chapter.title}
            <span className={styles.ordinal}>{t("ordinalSuffixChapter", { n: position })}</span>
          </span>{" "}
          <StatusPill status={status} />
        </p>
        <Button
          data-chapter-primary-action
          size="sm"
          variant={variant}
          icon={<Icon aria-hidden />}
          aria-describedby={titleId}
          onClick={onOpen}
        >
          {t(label)}
        </Button>
      </div>
      {goal && (
        <p className={styles.text}>
          <strong>{t("chapterRow.goal")}:</strong> {goal}
        </p>
      )}
      {(goal || COUNTS.some((name) => chapter[name] > 0)) && (
        <p className={styles.counts}>
          {COUNTS.map((name) => `${t(`chapterRow.${name}`)}: ${chapter[name]}`).join(" | ")}
        </p>
      )}
    </div>
  );
}
