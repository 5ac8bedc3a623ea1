import type { CreatorTreeRow } from "./treeNodes";

/** `focus` without an id has nowhere to go, but the key is still the tree's. */
export type TreeCommand = { type: "focus"; id?: string } | { type: "toggle" | "goTo" };

/** What a key does on a row; nothing for a key that keeps its usual meaning. */
export function treeCommand(
  key: string,
  row: CreatorTreeRow,
  rows: CreatorTreeRow[],
  expandedIds: ReadonlySet<string>,
): TreeCommand | undefined {
  const index = rows.indexOf(row);
  const hasChildren = row.children.length > 0;
  const isExpanded = hasChildren && expandedIds.has(row.id);
  const focus = (id?: string): TreeCommand => ({ type: "focus", id });

  switch (key) {
    case "ArrowDown":
      return focus(rows[index + 1]?.id);
    case "ArrowUp":
      return focus(rows[index - 1]?.id);
    case "ArrowRight":
      return hasChildren && !isExpanded ? { type: "toggle" } : focus(row.children[0]?.id);
    case "ArrowLeft":
      return isExpanded ? { type: "toggle" } : focus(row.ancestorIds.at(-1));
    case "Enter":
      return { type: "goTo" };
    case " ":
      return { type: row.kind === "chapter" ? "goTo" : "toggle" };
    default:
      return undefined;
  }
}
