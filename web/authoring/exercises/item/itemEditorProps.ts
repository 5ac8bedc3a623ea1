import type { ItemPath } from "@/authoring/exercises/itemPaths";
import type { ExerciseEditorItem } from "@/exercise/editor/editorItem";

/** What every section of the item form is given. Text fields bind themselves below `path`. */
export interface ItemEditorProps<Item extends ExerciseEditorItem> {
  item: Item;
  path: ItemPath;
  chapterIndex: number;
  itemIndex: number;
  /** Makes element ids unique on the page. */
  idSuffix: string;
  /** The form holds none of the chapter's other questions. */
  isAlone: boolean;
  /** Replaces these fields of the item, and withdraws their errors. */
  change: (fields: Partial<Item>) => void;
}
