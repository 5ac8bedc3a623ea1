import { ExplainedCheckbox } from "@/authoring/exercises/item/ExplainedCheckbox";
import type { ItemEditorProps } from "@/authoring/exercises/item/itemEditorProps";
import type { ActionItem } from "@/exercise/editor/editorItem";

export function SkipValidationToggle({ item, idSuffix, change }: ItemEditorProps<ActionItem>) {
  return (
    <ExplainedCheckbox
      id={`skip-validation-${idSuffix}`}
      label="Skip Validation"
      help="Learners can submit without completing the action. Notes and Next Question will be shown immediately."
      checked={item.skipValidation}
      disabled={item.subQuestionEnabled}
      onChange={(skipValidation) => change({ skipValidation, subQuestion: null })}
    />
  );
}
