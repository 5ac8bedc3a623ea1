import { ChevronRight } from "lucide-react";
import { Fragment, useState } from "react";
import { useAnnounceOnce } from "@/frame/announcer/useAnnounceOnce";
import { TextInput } from "@/frame/forms/TextInput";
import { TREE_PANEL_ID, treeRowId } from "@/help/elementIds";
import { helpTexts } from "@/help/helpTexts";
import styles from "./HelpTopicTree.module.css";
import { SearchStatus } from "./SearchStatus";
import { type HelpTree, type TreeRow, useHelpTree } from "./useHelpTree";

const texts = helpTexts.treePanel;

interface HelpTopicTreeProps {
  selectedId: string;
  onSelect(id: string): void;
}

export function HelpTopicTree({ selectedId, onSelect }: HelpTopicTreeProps) {
  const tree = useHelpTree(selectedId, onSelect);
  const [wasEntered, setEntered] = useState(false);
  useAnnounceOnce("help-tree", texts.treeHelpAnnouncement, wasEntered);

  return (
    <aside id={TREE_PANEL_ID} tabIndex={-1} aria-label="Help topics" className={styles.panel}>
      <div className={styles.search}>
        <TextInput
          type="search"
          aria-label={texts.search}
          placeholder={texts.search}
          value={tree.searchText}
          onChange={(event) => tree.search(event.target.value)}
        />
      </div>
      <SearchStatus query={tree.query} />
      {tree.branches.length === 0 && (
        <p aria-hidden className={styles.noMatches}>
          {texts.noMatches}
        </p>
      )}
      <div
        role="tree"
        aria-label={texts.ariaLabel}
        aria-activedescendant={tree.rovingKey && treeRowId(tree.rovingKey)}
        tabIndex={tree.rovingKey ? -1 : 0}
        className={styles.tree}
        onFocus={() => setEntered(true)}
      >
        {tree.branches.map(({ group, topics }) => (
          <Fragment key={group.key}>
            <Row row={group} tree={tree} />
            {group.expanded && (
              // biome-ignore lint/a11y/useSemanticElements: a branch of a tree is no field set
              <div role="group" aria-label={group.label} className={styles.topics}>
                {topics.map((topic) => (
                  <Row key={topic.key} row={topic} tree={tree} />
                ))}
              </div>
            )}
          </Fragment>
        ))}
      </div>
    </aside>
  );
}

function Row({ row, tree }: { row: TreeRow; tree: HelpTree }) {
  return (
    <button
      type="button"
      role="treeitem"
      id={treeRowId(row.key)}
      aria-level={row.parentKey ? 2 : 1}
      aria-expanded={row.expanded}
      aria-selected={row.key === tree.selectedId}
      tabIndex={row.key === tree.rovingKey ? 0 : -1}
      className={styles.row}
      onFocus={() => tree.setFocusedKey(row.key)}
      onClick={() => tree.activate(row)}
      onKeyDown={(event) => tree.pressKey(event, row)}
    >
      {row.label}
      {!row.parentKey && <ChevronRight aria-hidden size={16} />}
    </button>
  );
}
