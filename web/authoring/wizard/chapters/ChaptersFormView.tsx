import { Save } from "lucide-react";
import { useRef, useState } from "react";
import { useFormContext } from "react-hook-form";
import { ConfirmModal } from "@/authoring/forms/ConfirmModal";
import layout from "@/authoring/forms/formLayout.module.css";
import { SaveButton } from "@/authoring/forms/SaveButton";
import { useCourseCreator } from "@/authoring/wizard/CourseCreatorProvider";
import { StepSection } from "@/authoring/wizard/StepSection";
import { Button } from "@/frame/controls/Button";
import { AttachmentUploadsContext } from "./attachmentUploads";
import { ChapterCards } from "./ChapterCards";
import { type ChapterMode, chapterStepTexts } from "./chapterMode";
import type { ChaptersDraft } from "./chaptersDraft";
import { type ChapterList, chapterCountText } from "./useChapterList";
import { useChaptersSave } from "./useChaptersSave";

interface ChaptersFormViewProps {
  mode: ChapterMode;
  list: ChapterList;
  draft: ChaptersDraft;
}

/** The chapters step's main view: the cards and the form's actions. */
export function ChaptersFormView({ mode, list, draft }: ChaptersFormViewProps) {
  const { handleSubmit } = useFormContext();
  const { goToPreviousStep } = useCourseCreator();
  const saving = useChaptersSave(mode, list, draft);
  const [isConfirming, setConfirming] = useState(false);
  const saveButton = useRef<HTMLButtonElement>(null);
  const isNewCourse = mode === "newCourse";
  const saveName = isNewCourse ? "Save and create course" : "Save chapters";

  function submit() {
    if (saving.isSaving || !saving.check()) return;
    if (isNewCourse) setConfirming(true);
    else saving.save();
  }

  function backButton() {
    if (!isNewCourse) return { children: "Back", onClick: saving.leave };
    const { showPreviousTab } = list;
    return showPreviousTab
      ? {
          children: "← Previous Step",
          "aria-label": "Go to previous tab",
          onClick: showPreviousTab,
        }
      : { children: "Back", "aria-label": "Go back to step 2", onClick: goToPreviousStep };
  }

  return (
    <StepSection step={3} {...chapterStepTexts[mode]} saving={saving}>
      <p aria-live="polite" aria-atomic className="sr-only">
        {chapterCountText(list.cards.length)}
      </p>
      <form
        aria-label="Chapters form"
        noValidate
        className={layout.stack}
        // The library knows only the fields on screen, so `check` decides. Going through it still
        // makes an error go away as soon as its field is filled.
        onSubmit={handleSubmit(submit, submit)}
      >
        <AttachmentUploadsContext value={draft.uploads}>
          <ChapterCards list={list} mode={mode} />
        </AttachmentUploadsContext>
        <fieldset aria-label="Form actions" className={layout.actions}>
          <Button variant="secondary" {...backButton()} />
          <SaveButton
            ref={saveButton}
            isSaving={saving.isSaving}
            aria-label={saving.isSaving ? "Saving chapters and creating course" : saveName}
          >
            {isNewCourse ? "Save & Proceed" : "Save"}
          </SaveButton>
        </fieldset>
      </form>
      <ConfirmModal
        isOpen={isConfirming}
        icon={<Save />}
        title="Save & Create Course?"
        message="Saving will create this course with the chapters you have added. Are you sure you want to save and create this course?"
        confirmLabel="Save"
        returnFocusRef={saveButton}
        onCancel={() => setConfirming(false)}
        onConfirm={() => {
          setConfirming(false);
          saving.save();
        }}
      />
    </StepSection>
  );
}
