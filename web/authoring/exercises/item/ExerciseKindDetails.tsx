import { ActionEditor } from "@/authoring/exercises/action/ActionEditor";
import { ConceptualEditor } from "@/authoring/exercises/conceptual/ConceptualEditor";
import { DynamicAnswerEditor } from "@/authoring/exercises/dynamic/DynamicAnswerEditor";
import type { ExerciseEditorItem } from "@/exercise/editor/editorItem";
import type { ItemEditorProps } from "./itemEditorProps";

export function ExerciseKindDetails({ item, ...props }: ItemEditorProps<ExerciseEditorItem>) {
  switch (item.kind) {
    case "actionBased":
      return <ActionEditor {...props} item={item} />;
    case "dynamicAnswer":
      return <DynamicAnswerEditor {...props} item={item} />;
    default:
      return <ConceptualEditor {...props} item={item} />;
  }
}
