import { ChevronRight, Circle, CircleCheck, CircleDot } from "lucide-react";
import type { ComponentProps, CSSProperties } from "react";
import { classNames } from "@/frame/styles/classNames";
import { useTranslation } from "@/frame/translations/i18n";
import { chapterCount, completedChapterCount } from "@/state/course/structure/chapterOrder";
import { chapterStatus, structureStatus } from "@/state/course/structure/progressStatus";
import { ORDINAL_SUFFIXES, STATUS_PILLS } from "./statusLabels";
import { statusIdOf, treeItemAttributes } from "./structureTarget";
import styles from "./TreeItem.module.css";
import type { TreeRow } from "./treeRows";
import type { ChapterProgress } from "./useCourseStructure";

const STATUS_ICONS = { notStarted: Circle, inProgress: CircleDot, completed: CircleCheck };

interface TreeItemProps extends ComponentProps<"button"> {
  row: TreeRow;
  progress: ChapterProgress;
  isCurrent: boolean;
}

function useSecondLine({ kind, module }: TreeRow, progress: ChapterProgress): string {
  const { t } = useTranslation("course");
  if (!module) return "";
  const total = chapterCount(module);
  const completed = completedChapterCount(module, progress.completed);
  const chapters = t("structure.chapterProgress", { completed, total });
  if (kind === "submodule") return [total && chapters, module.duration].filter(Boolean).join(" • ");

  const subModules = module.subModules?.length;
  const contents = subModules ? `${subModules} ${t("structure.submodules")}` : chapters;
  return `${contents} • ${module.duration ?? "—"}`;
}

export function TreeItem({ row, progress, isCurrent, ...button }: TreeItemProps) {
  const { t } = useTranslation("course");
  const secondLine = useSecondLine(row, progress);
  const status = row.module
    ? structureStatus(row.module, progress.completed, progress.begun)
    : chapterStatus(row.id, progress.completed, progress.begun);
  const StatusIcon = STATUS_ICONS[status];

  return (
    <button
      type="button"
      role="treeitem"
      aria-label={row.title + t(ORDINAL_SUFFIXES[row.kind], { n: row.position })}
      aria-describedby={statusIdOf(row)}
      aria-level={row.ancestorIds.length + 1}
      aria-posinset={row.position}
      aria-setsize={row.siblingCount}
      aria-expanded={row.isExpanded}
      aria-current={isCurrent ? "page" : undefined}
      className={classNames(styles.item, row.module && styles.module)}
      style={{ "--depth": row.ancestorIds.length } as CSSProperties}
      {...treeItemAttributes(row)}
      {...button}
    >
      <StatusIcon aria-hidden className={styles[status]} />
      <span aria-hidden="true" className={styles.text}>
        {row.title}
        {secondLine && <small>{secondLine}</small>}
      </span>
      {row.isExpanded !== undefined && <ChevronRight aria-hidden className={styles.chevron} />}
      <span id={statusIdOf(row)} hidden>
        {t("structure.status", { value: t(STATUS_PILLS[status].label) })}
      </span>
    </button>
  );
}
