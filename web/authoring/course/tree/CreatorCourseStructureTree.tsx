import { courseDuration, type OverviewModule } from "@/authoring/course/courseOutline";
import { countOf } from "@/authoring/plural";
import type { CoursePayload } from "@/data/records/coursePayload";
import { TreeBranch } from "./TreeBranch";
import styles from "./tree.module.css";
import { treeNodes } from "./treeNodes";
import { useCourseTree } from "./useCourseTree";
import type { TreeExpansion } from "./useTreeExpansion";

export interface CourseStructureTreeProps {
  payload: CoursePayload;
  modules: OverviewModule[];
  expansion: TreeExpansion;
  /** The chapter being edited. */
  activeChapterId?: string;
}

export function CreatorCourseStructureTree({
  payload,
  modules,
  ...state
}: CourseStructureTreeProps) {
  const nodes = treeNodes(modules);
  const tree = useCourseTree({ courseId: payload.course.id, nodes, ...state });
  const duration = courseDuration(payload, modules);

  return (
    <aside aria-label="Course structure" className={styles.sidebar}>
      <h2>Course Structure</h2>
      <p className={styles.detail}>
        {countOf(modules.length, "module")} {duration && <span aria-hidden="true">•</span>}{" "}
        {duration}
      </p>
      <div
        ref={tree.ref}
        id="creator-course-structure-tree"
        role="tree"
        aria-label="Course modules and chapters"
        className={styles.tree}
      >
        {nodes.map((node) => (
          <TreeBranch key={node.id} node={node} tree={tree} />
        ))}
      </div>
    </aside>
  );
}
