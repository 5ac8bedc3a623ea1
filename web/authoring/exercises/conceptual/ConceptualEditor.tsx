import type { ItemEditorProps } from "@/authoring/exercises/item/itemEditorProps";
import { NotesField } from "@/authoring/exercises/item/NotesField";
import layout from "@/authoring/forms/formLayout.module.css";
import type { ConceptualItem } from "@/exercise/editor/editorItem";
import { MultipleChoiceOptionsEditor } from "./MultipleChoiceOptionsEditor";
import { ShortAnswerEditor } from "./ShortAnswerEditor";
import { SingleChoiceOptionsEditor } from "./SingleChoiceOptionsEditor";
import { TrueFalseAnswerEditor } from "./TrueFalseAnswerEditor";

const ANSWER_EDITORS = {
  mcq_single: SingleChoiceOptionsEditor,
  mcq_multiple: MultipleChoiceOptionsEditor,
  true_false: TrueFalseAnswerEditor,
  short_answer: ShortAnswerEditor,
};

export function ConceptualEditor(props: ItemEditorProps<ConceptualItem>) {
  const AnswerEditor = ANSWER_EDITORS[props.item.type];
  return (
    <div className={layout.inset}>
      <AnswerEditor {...props} />
      <NotesField path={props.path} />
    </div>
  );
}
