import { useEffect } from "react";
import { fieldRules } from "@/authoring/exercises/checks/fieldRules";
import { TRUE_FALSE_CHOICES } from "@/authoring/exercises/conceptual/TrueFalseAnswerEditor";
import { ChoiceGroup } from "@/authoring/exercises/item/ChoiceGroup";
import { ExplainedCheckbox } from "@/authoring/exercises/item/ExplainedCheckbox";
import type { ItemEditorProps } from "@/authoring/exercises/item/itemEditorProps";
import { FormTextAreaField } from "@/authoring/forms/FormTextAreaField";
import { FormTextField } from "@/authoring/forms/FormTextField";
import layout from "@/authoring/forms/formLayout.module.css";
import type { ActionItem } from "@/exercise/editor/editorItem";
import { FollowUpOptions, type FollowUpProps } from "./FollowUpOptions";
import { blankFollowUp, followUpQuestionTypes, withType } from "./followUp";

function FollowUpAnswer(props: FollowUpProps) {
  const { path, followUp, onChange } = props;
  const name = `${path}.correctAnswer`;
  switch (followUp.type) {
    case "mcq-single":
      return <FollowUpOptions {...props} />;
    case "true-false":
      return (
        <ChoiceGroup
          legend="Correct answer"
          name={name}
          choices={TRUE_FALSE_CHOICES}
          selected={followUp.correctAnswer}
          onSelect={(correctAnswer) => onChange({ ...followUp, correctAnswer })}
        />
      );
    case "text-answer":
      return (
        <FormTextField
          name={name}
          label="Expected answer"
          placeholder="Enter the expected short answer"
          rules={fieldRules.followUpAnswer}
        />
      );
  }
}

function FollowUpDetails(props: FollowUpProps) {
  const { path, followUp, onChange } = props;
  return (
    <div className={layout.section}>
      <ChoiceGroup
        legend="Question type"
        name={`${path}.type`}
        choices={followUpQuestionTypes}
        selected={followUp.type}
        onSelect={(type) => onChange(withType(followUp, type))}
      />
      <FormTextAreaField
        name={`${path}.question`}
        label="Follow-up question text"
        placeholder="Enter the follow-up question"
        rules={fieldRules.followUpQuestion}
      />
      <FollowUpAnswer {...props} />
    </div>
  );
}

export function FollowUpQuestionEditor(props: ItemEditorProps<ActionItem>) {
  const { item, path, idSuffix, change } = props;
  const { subQuestion, subQuestionEnabled, skipValidation } = item;

  // A stored exercise can have both, and the follow-up is then what learners are marked on.
  useEffect(() => {
    if (subQuestionEnabled && skipValidation) change({ skipValidation: false });
  });

  return (
    <>
      <ExplainedCheckbox
        id={`sub-question-enabled-${idSuffix}`}
        label="Follow-up question"
        help="Optional question shown after Start Attempt and graded like a conceptual exercise. Cannot be combined with Skip Validation."
        checked={subQuestionEnabled}
        disabled={skipValidation}
        onChange={(isOn) =>
          change({ subQuestionEnabled: isOn, subQuestion: isOn ? blankFollowUp() : null })
        }
      />
      {subQuestionEnabled && subQuestion && (
        <FollowUpDetails
          path={`${path}.subQuestion`}
          followUp={subQuestion}
          onChange={(changed) => change({ subQuestion: changed })}
        />
      )}
    </>
  );
}
