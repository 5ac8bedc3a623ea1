import { useFormContext } from "react-hook-form";
import { checkExerciseItems } from "@/authoring/exercises/checks/checkExerciseItems";
import { itemsPathOf } from "@/authoring/exercises/itemPaths";
import layout from "@/authoring/forms/formLayout.module.css";
import { SaveButton } from "@/authoring/forms/SaveButton";
import { isFocusWithin } from "@/authoring/shortcuts/creatorChord";
import { creatorShortcuts, shortcutTooltipText } from "@/authoring/shortcuts/creatorShortcuts";
import { STEP_SEQUENCE_SCOPE } from "@/authoring/shortcuts/editorChords";
import { useCreatorShortcuts } from "@/authoring/shortcuts/useCreatorShortcuts";
import { UploadQuestionsMenu } from "@/authoring/templates/exercise/UploadQuestionsMenu";
import { useWizardAddress } from "@/authoring/wizard/useWizardAddress";
import type { ChaptersForm } from "@/exercise/editor/chaptersForm";
import { hasQuestionText } from "@/exercise/editor/editorItem";
import { announce } from "@/frame/announcer/announce";
import { Button } from "@/frame/controls/Button";
import { QuestionList } from "./QuestionList";

interface QuestionsEditorProps {
  chapterIndex: number;
  /** Called once every question has passed the check. The questions stay in the form. */
  onSave: () => void;
}

export function QuestionsEditor({ chapterIndex, onSave }: QuestionsEditorProps) {
  const form = useFormContext<ChaptersForm>();
  const { changeQuery } = useWizardAddress();
  const items = () => form.getValues(itemsPathOf(chapterIndex));

  function changeSequence() {
    if (items().filter(hasQuestionText).length < 2) {
      return announce("Add at least two questions to change their sequence.");
    }
    changeQuery({ addQuestions: "1", chapterIndex: String(chapterIndex), changeSequence: "1" });
  }

  function save() {
    if (items().length === 0) return announce("Add at least one question before saving.");
    if (checkExerciseItems(form, chapterIndex)) onSave();
  }

  useCreatorShortcuts([
    {
      ...creatorShortcuts.changeSequence,
      // Among a question's steps the same chord reorders those.
      preventDefault: false,
      handler: () => !isFocusWithin(STEP_SEQUENCE_SCOPE) && changeSequence(),
    },
  ]);

  return (
    <div className={layout.stack}>
      <p className={layout.note}>
        You can create conceptual questions and action based questions by either with AI, recording
        your steps or by typing manually.
      </p>
      <div className={layout.row}>
        <Button
          variant="secondary"
          onClick={() => announce("Generate with AI is not available yet.")}
        >
          Generate with AI
        </Button>
        <UploadQuestionsMenu chapterIndex={chapterIndex} />
      </div>
      <QuestionList chapterIndex={chapterIndex} onChangeSequence={changeSequence} />
      <div className={layout.actions}>
        <SaveButton
          type="button"
          isSaving={false}
          shortcutTooltip={shortcutTooltipText("Save Exercise", creatorShortcuts.save)}
          onClick={save}
        >
          Save Exercise
        </SaveButton>
      </div>
    </div>
  );
}
