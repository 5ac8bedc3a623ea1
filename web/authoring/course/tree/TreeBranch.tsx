import { ChevronRight } from "lucide-react";
import styles from "./tree.module.css";
import type { CreatorTreeRow } from "./treeNodes";
import type { CourseTree } from "./useCourseTree";

/** A row and, while it is expanded, the rows below it. */
export function TreeBranch({ node, tree }: { node: CreatorTreeRow; tree: CourseTree }) {
  const isExpanded = node.children.length > 0 ? tree.expandedIds.has(node.id) : undefined;

  return (
    <div role="none">
      <button
        type="button"
        role="treeitem"
        data-row-id={node.id}
        tabIndex={node.id === tree.rovingId ? 0 : -1}
        aria-label={node.spokenName}
        aria-level={node.ancestorIds.length + 1}
        aria-expanded={isExpanded}
        aria-current={node.id === tree.activeChapterId ? "page" : undefined}
        className={styles.row}
        {...tree.rowHandlers(node)}
      >
        <span className={styles.marker} />
        <span className={styles.title}>
          {node.title}
          {node.detail && <span className={styles.detail}>{node.detail}</span>}
        </span>
        {node.kind !== "chapter" && <ChevronRight aria-hidden className={styles.chevron} />}
      </button>
      {isExpanded && (
        // biome-ignore lint/a11y/useSemanticElements: a tree's group is no fieldset
        <div role="group" className={styles.group}>
          {node.children.map((child) => (
            <TreeBranch key={child.id} node={child} tree={tree} />
          ))}
        </div>
      )}
    </div>
  );
}
