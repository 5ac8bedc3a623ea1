import { isFileOfKind } from "@/authoring/exercises/action/files/exerciseFiles";
import { ChoiceGroup } from "@/authoring/exercises/item/ChoiceGroup";
import type { ItemEditorProps } from "@/authoring/exercises/item/itemEditorProps";
import layout from "@/authoring/forms/formLayout.module.css";
import type { ActionItem } from "@/exercise/editor/editorItem";
import type { WorkbookUse } from "@/exercise/editor/workbookSharing";
import { Alert } from "@/frame/controls/Alert";
import { FieldHint } from "@/frame/forms/FieldHint";
import { FieldLabel } from "@/frame/forms/FieldLabel";
import { SelectField } from "@/frame/forms/SelectField";
import { useWorkbookSharing } from "./useWorkbookSharing";

function statusOf({ mode, rootQuestionNumber }: WorkbookUse, item: ActionItem) {
  if (mode === "startsShared") {
    return item.systemPreSteps.some((entry) => isFileOfKind(entry, "environment"))
      ? "Shared workbook starts here."
      : "Shared workbook starts here. Add an environment file in Exercise files below.";
  }
  return rootQuestionNumber
    ? `Using workbook from Question ${rootQuestionNumber}. Do not add an environment file.`
    : undefined;
}

export function WorkbookSharingEditor(props: ItemEditorProps<ActionItem>) {
  const sharing = useWorkbookSharing(props);
  const { mode, options, problems, choose } = sharing;
  const place = `${props.chapterIndex}-${props.itemIndex}`;
  const continueFromId = `workbook-continue-from-${place}`;
  // A chosen radio button that is disabled would take its whole group out of the tab order.
  const cannotContinue = options.length === 0 && mode !== "continuesShared";
  const status = statusOf(sharing, props.item);

  return (
    <div className={layout.section}>
      <div className={layout.group}>
        <h4>Workbook sharing</h4>
        <FieldHint>
          Link action-based questions so learners keep one Excel workbook across a sequence. The
          first question in a sequence provides the environment file; later questions add target
          files only.
        </FieldHint>
      </div>
      <ChoiceGroup
        legend="Workbook sharing mode"
        hideLegend
        name={`workbook-sharing-${place}`}
        selected={mode}
        onSelect={choose}
        choices={[
          { value: "standalone", label: "Standalone workbook" },
          { value: "startsShared", label: "Starts a shared workbook sequence" },
          {
            value: "continuesShared",
            label: "Continues shared workbook from another question",
            disabled: cannotContinue,
          },
        ]}
      />
      {mode === "continuesShared" && options.length > 0 && (
        <FieldLabel label="Continue from" fieldId={continueFromId}>
          <SelectField
            id={continueFromId}
            options={options.map(({ exerciseId, label }) => ({ key: exerciseId, label }))}
            value={sharing.continueFromExerciseId}
            onChange={(exerciseId) => exerciseId && choose("continuesShared", exerciseId)}
          />
        </FieldLabel>
      )}
      {cannotContinue && (
        <FieldHint>
          To continue a shared workbook, add and configure an earlier question as the sequence
          starter first.
        </FieldHint>
      )}
      {status && <Alert variant="info">{status}</Alert>}
      {problems.length > 0 && (
        <Alert>
          <b>Workbook sharing issues</b>
          <ul>
            {problems.map((problem) => (
              <li key={problem}>{problem}</li>
            ))}
          </ul>
        </Alert>
      )}
    </div>
  );
}
