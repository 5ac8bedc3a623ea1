import type { FormEvent } from "react";
import { FormProvider, useForm } from "react-hook-form";
import { CoursePageLayout, type CoursePageLayoutProps } from "@/authoring/course/CoursePageLayout";
import { StepSequenceView } from "@/authoring/exercises/sequence/StepSequenceView";
import { ConfirmModal } from "@/authoring/forms/ConfirmModal";
import layout from "@/authoring/forms/formLayout.module.css";
import { SaveButton } from "@/authoring/forms/SaveButton";
import { StatusBanner } from "@/authoring/forms/StatusBanner";
import { useWizardAddress } from "@/authoring/wizard/useWizardAddress";
import { isOn } from "@/authoring/wizard/wizardView";
import { toEditorItem } from "@/exercise/editor/toEditorItem";
import { usePageHeadingFocus } from "@/frame/focus/usePageHeadingFocus";
import { SingleExerciseCard } from "./SingleExerciseCard";
import { type ExerciseRequestOptions, useExerciseRequests } from "./useExerciseRequests";

interface ExerciseEditorFormProps extends Omit<ExerciseRequestOptions, "onSaved"> {
  page: CoursePageLayoutProps;
}

export function ExerciseEditorForm({ page, ...exercise }: ExerciseEditorFormProps) {
  const { record, address, newOrderIndex } = exercise;
  const form = useForm({ defaultValues: toEditorItem(record, address.chapterId) });
  const { deletion, ...saving } = useExerciseRequests(form, {
    ...exercise,
    onSaved: page.back.onClick,
  });
  const { query, changeQuery } = useWizardAddress();
  const stepsPath = isOn(query, "stepSequence") && query.get("stepsPath");
  usePageHeadingFocus(!stepsPath, String(query));

  if (stepsPath) {
    const onBack = () => changeQuery({ stepSequence: null, stepsPath: null }, { replace: true });
    const back = { label: "Back to exercise", onClick: onBack };
    return (
      <CoursePageLayout {...page} title="Change Sequence" back={back} leavesBackKey>
        <FormProvider {...form}>
          <StepSequenceView stepsPath={stepsPath} onBack={onBack} />
        </FormProvider>
      </CoursePageLayout>
    );
  }

  function submit(event: FormEvent) {
    event.preventDefault();
    saving.save();
  }

  return (
    <CoursePageLayout {...page} heading={record.question}>
      {saving.notice && <StatusBanner {...saving.notice} onDismiss={saving.dismissNotice} />}
      <ConfirmModal
        {...deletion.confirmation}
        title="Delete Exercise"
        message="Delete this question from the course? This cannot be undone."
      />
      <h1>{page.title}</h1>
      <FormProvider {...form}>
        <form noValidate className={layout.stack} onSubmit={submit}>
          <SingleExerciseCard
            exerciseId={record.id}
            onDelete={newOrderIndex === undefined ? deletion.ask : undefined}
            isDeleting={deletion.isDeleting}
          />
          <div className={layout.actions}>
            <SaveButton
              isSaving={saving.isSaving}
              aria-disabled={saving.isSaving || deletion.isDeleting || undefined}
            >
              Save
            </SaveButton>
          </div>
        </form>
      </FormProvider>
    </CoursePageLayout>
  );
}
