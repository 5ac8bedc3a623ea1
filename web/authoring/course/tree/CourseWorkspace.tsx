import type { ReactNode } from "react";
import {
  type CourseStructureTreeProps,
  CreatorCourseStructureTree,
} from "./CreatorCourseStructureTree";
import { CONTENT_AREA_ID, contentItemMark } from "./contentArea";
import styles from "./tree.module.css";

/** The structure tree, and beside it the editing area that holds the children. */
export function CourseWorkspace({
  children,
  ...tree
}: CourseStructureTreeProps & { children: ReactNode }) {
  const mark = tree.activeChapterId && contentItemMark("chapter", tree.activeChapterId);
  return (
    <div className={styles.workspace}>
      <CreatorCourseStructureTree {...tree} />
      <div id={CONTENT_AREA_ID} tabIndex={-1} {...mark} className={styles.content}>
        {children}
      </div>
    </div>
  );
}
