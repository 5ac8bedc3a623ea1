/** A list item, with the bold phrase that leads it if it has one. */
export type ListItem = string | { lead: string; text: string };

export interface Tile {
  title: string;
  description: string;
  /** The keys or controls that it is about. */
  control?: string;
  iconBorderColor?: string;
}

export interface Table {
  caption: string;
  /** The column named "Shortcut" is drawn as keys. */
  columns: string[];
  rows: string[][];
}

export type Block =
  | { kind: "paragraph"; text: string }
  | { kind: "bullets" | "steps"; items: ListItem[] }
  | { kind: "issues"; items: string[] }
  | { kind: "tip"; text: string }
  | { kind: "card"; title: string; content: Block }
  | { kind: "tiles"; tiles: Tile[] }
  | ({ kind: "table" } & Table);

export interface GeneralTopic {
  id: string;
  /** Its name in the tree, and its heading unless it has one of its own. */
  label: string;
  heading?: string;
  blocks: Block[];
}
