import { type KeyboardEvent, useState } from "react";
import { groupOf, MANUAL_GROUP_ID } from "@/help/content/helpTopicTree";
import { treeRowId } from "@/help/elementIds";
import { focusSection } from "@/help/panel/focusSection";
import { searchTopics } from "./topicSearch";

export interface TreeRow {
  key: string;
  label: string;
  /** A topic's group. A group has none. */
  parentKey?: string;
  expanded?: boolean;
}

export type HelpTree = ReturnType<typeof useHelpTree>;

function focusRow(key: string | undefined): void {
  if (key) document.getElementById(treeRowId(key))?.focus();
}

/** One group is open at a time, except during a search, which opens all that it keeps. */
export function useHelpTree(selectedId: string, onSelect: (id: string) => void) {
  const [searchText, setSearchText] = useState("");
  const [expandedIds, setExpandedIds] = useState([MANUAL_GROUP_ID]);
  const [focusedKey, setFocusedKey] = useState<string>();
  const query = searchText.trim();

  const branches = searchTopics(query).map(({ id, label, children }) => {
    const expanded = expandedIds.includes(id);
    const topics = children.map((topic) => ({ key: topic.id, label: topic.label, parentKey: id }));
    return { group: { key: id, label, expanded }, topics: expanded ? topics : [] };
  });
  const keys = branches.flatMap(({ group, topics }) => [group, ...topics]).map((row) => row.key);
  const rovingKey = [focusedKey, selectedId].find((key) => key && keys.includes(key)) ?? keys[0];

  function search(text: string) {
    const next = text.trim();
    setSearchText(text);
    if (next === query) return;
    if (next) setExpandedIds(searchTopics(next).map((group) => group.id));
    else setExpandedIds([groupOf(selectedId)?.id ?? MANUAL_GROUP_ID]);
  }

  function toggle({ key, expanded }: TreeRow) {
    if (expanded) setExpandedIds(expandedIds.filter((id) => id !== key));
    else setExpandedIds(query ? [...expandedIds, key] : [key]);
  }

  function activate(row: TreeRow) {
    if (!row.parentKey) toggle(row);
    // The selection does not change, yet the reader has asked for the topic.
    else if (row.key === selectedId) focusSection(row.key);
    onSelect(row.key);
  }

  function actionOf(key: string, row: TreeRow): (() => void) | undefined {
    const index = keys.indexOf(row.key);
    const moveTo = (target: string | undefined) => (target ? () => focusRow(target) : undefined);
    switch (key) {
      case "ArrowDown":
        return moveTo(keys[index + 1]);
      case "ArrowUp":
        return moveTo(keys[index - 1]);
      case "ArrowRight":
        if (row.parentKey) return undefined;
        return row.expanded ? moveTo(keys[index + 1]) : () => toggle(row);
      case "ArrowLeft":
        return row.expanded ? () => toggle(row) : moveTo(row.parentKey);
      case "Home":
        return moveTo(keys[0]);
      case "End":
        return moveTo(keys.at(-1));
      case "Enter":
      case " ":
        return () => activate(row);
    }
  }

  function pressKey(event: KeyboardEvent, row: TreeRow) {
    const action = actionOf(event.key, row);
    if (!action) return;
    event.preventDefault();
    action();
  }

  return {
    searchText,
    query,
    search,
    branches,
    selectedId,
    rovingKey,
    setFocusedKey,
    activate,
    pressKey,
  };
}
