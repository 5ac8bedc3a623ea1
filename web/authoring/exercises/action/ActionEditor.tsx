import type { ItemEditorProps } from "@/authoring/exercises/item/itemEditorProps";
import { NotesField } from "@/authoring/exercises/item/NotesField";
import layout from "@/authoring/forms/formLayout.module.css";
import type { ActionItem } from "@/exercise/editor/editorItem";
import { ExerciseFilesEditor } from "./files/ExerciseFilesEditor";
import { FollowUpQuestionEditor } from "./follow-up/FollowUpQuestionEditor";
import { SkipValidationToggle } from "./SkipValidationToggle";
import { ActionStepsEditor } from "./steps/ActionStepsEditor";
import { WorkbookSharingEditor } from "./workbook/WorkbookSharingEditor";

export function ActionEditor(props: ItemEditorProps<ActionItem>) {
  return (
    <>
      <NotesField
        path={props.path}
        placeholder="e.g. screen reader / backstage view hints for this task"
      />
      <ActionStepsEditor {...props} />
      <WorkbookSharingEditor {...props} />
      <ExerciseFilesEditor {...props} />
      <div className={layout.section}>
        <SkipValidationToggle {...props} />
        <FollowUpQuestionEditor {...props} />
      </div>
    </>
  );
}
