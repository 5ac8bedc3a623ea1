import { type KeyboardEvent, useRef, useState } from "react";
import type { CourseRecord } from "@/data/records/course";
import { announce } from "@/frame/announcer/announce";
import { useTranslation } from "@/frame/translations/i18n";
import type { StructureNode } from "@/state/course/structure/structureNodes";
import styles from "./CourseStructureTree.module.css";
import type { ExpansionState } from "./expansion";
import { findTreeItem, keyOf, type StructureTarget, TREE_PANEL_ID } from "./structureTarget";
import { TreeItem } from "./TreeItem";
import { type TreeRow, toggled, visibleRows } from "./treeRows";
import type { ChapterProgress } from "./useCourseStructure";
import { useDurationLabel } from "./useDurationLabel";

const HEADING_ID = "course-structure-heading";

interface CourseStructureTreeProps {
  course: CourseRecord;
  modules: StructureNode[];
  progress: ChapterProgress;
  selectedChapterId?: string;
  expansion: ExpansionState;
  onExpansionChange(expansion: ExpansionState): void;
  /** Enter on any item; Space or a click on a chapter. */
  onActivate(target: StructureTarget): void;
  /** Announced when the focus first enters the tree. */
  helpText: string;
}

export function CourseStructureTree(props: CourseStructureTreeProps) {
  const { course, modules, progress, selectedChapterId, onExpansionChange, onActivate } = props;
  const { t } = useTranslation("course");
  const duration = useDurationLabel(course);
  const [focusedKey, setFocusedKey] = useState<string>();
  const hasGivenHelp = useRef(false);

  const rows = visibleRows(modules, props.expansion);
  const current = rows.find(({ kind, id }) => kind === "chapter" && id === selectedChapterId);
  const tabStop = rows.find((row) => keyOf(row) === focusedKey) ?? current ?? rows[0];

  function onFocus(row: TreeRow) {
    setFocusedKey(keyOf(row));
    if (!hasGivenHelp.current) announce(props.helpText);
    hasGivenHelp.current = true;
  }

  function press(row: TreeRow) {
    if (row.kind === "chapter") onActivate(row);
    else if (row.isExpanded !== undefined) onExpansionChange(toggled(row));
  }

  function onKeyDown(event: KeyboardEvent, row: TreeRow, index: number) {
    const moveTo = (other: TreeRow | undefined) => other && findTreeItem(other)?.focus();
    const parent = rows.find(({ module }) => module && module.id === row.ancestorIds.at(-1));
    const actions: Record<string, () => unknown> = {
      ArrowDown: () => moveTo(rows[index + 1]),
      ArrowUp: () => moveTo(rows[index - 1]),
      ArrowRight: () => row.isExpanded === false && press(row),
      ArrowLeft: () => (row.isExpanded ? press(row) : moveTo(parent)),
      Enter: () => onActivate(row),
    };
    const action = actions[event.key];
    if (!action || event.altKey || event.ctrlKey || event.metaKey) return;
    event.preventDefault();
    action();
  }

  return (
    <nav id={TREE_PANEL_ID} aria-labelledby={HEADING_ID} tabIndex={-1} className={styles.panel}>
      <div className={styles.head}>
        <h2 id={HEADING_ID}>
          {t("structure.heading", { title: course.title || t("structure.untitledCourse") })}
        </h2>
        <p>
          {t("structure.modulesShort", { count: modules.length })}
          {duration && ` • ${duration}`}
        </p>
      </div>
      <div role="tree" aria-label={t("structure.treeLabel")} className={styles.tree}>
        {rows.map((row, index) => (
          <TreeItem
            key={keyOf(row)}
            row={row}
            progress={progress}
            isCurrent={row === current}
            tabIndex={row === tabStop ? 0 : -1}
            onFocus={() => onFocus(row)}
            onClick={() => press(row)}
            onKeyDown={(event) => onKeyDown(event, row, index)}
          />
        ))}
      </div>
    </nav>
  );
}
