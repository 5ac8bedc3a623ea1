import { blankActionItem, blankConceptualItem } from "./blankItems";
import { blankDynamicItem } from "./dynamicAnswerItem";
import type { ConceptualType, ExerciseEditorItem } from "./editorItem";

/** The six choices of the exercise type selector. */
export type ExerciseTypeValue = ConceptualType | "action_based" | "dynamic_desktop_count";

export function editorTypeOf(item?: ExerciseEditorItem): ExerciseTypeValue {
  if (item?.kind === "actionBased") return "action_based";
  if (item?.kind === "dynamicAnswer") return "dynamic_desktop_count";
  return item?.type ?? "mcq_single";
}

/** The texts and the score always stay; a conceptual item also keeps its options and answers. */
export function changeExerciseType(
  item: ExerciseEditorItem,
  target: ExerciseTypeValue,
): ExerciseEditorItem {
  if (editorTypeOf(item) === target) return item;
  const { id, question = "", description = "", score = "", notes = "" } = item;
  const texts = { question, description, score, notes };
  if (target === "action_based") return { ...blankActionItem(id), ...texts };
  if (target === "dynamic_desktop_count") {
    return { kind: "dynamicAnswer", ...blankDynamicItem(id), ...texts };
  }
  return item.kind === "conceptual"
    ? { ...item, type: target }
    : { ...blankConceptualItem(id, target), ...texts };
}
