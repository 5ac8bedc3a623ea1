import { ArrowRight } from "lucide-react";
import { useEffect, useRef, useState } from "react";
import { FormProvider, type UseFormReturn, useForm } from "react-hook-form";
import { useNavigate, useSearchParams } from "react-router";
import { ConfirmModal } from "@/authoring/forms/ConfirmModal";
import { focusFirstInvalidField } from "@/authoring/forms/fieldFocus";
import layout from "@/authoring/forms/formLayout.module.css";
import { SaveButton } from "@/authoring/forms/SaveButton";
import { courseOverviewPath } from "@/authoring/paths";
import { ModuleTemplatePanel } from "@/authoring/templates/module/ModuleTemplatePanel";
import { useCourseCreator } from "@/authoring/wizard/CourseCreatorProvider";
import { StepSection } from "@/authoring/wizard/StepSection";
import { idIn, isOn } from "@/authoring/wizard/wizardView";
import { announce } from "@/frame/announcer/announce";
import { Button } from "@/frame/controls/Button";
import { LoadingIndicator } from "@/frame/controls/LoadingIndicator";
import { firstInvalidModuleField } from "./firstInvalidModuleField";
import { ModuleList } from "./ModuleList";
import {
  chooseModuleFormSource,
  type ModuleStepContext,
  moduleSituationOf,
  moduleStepTexts,
  savedModuleIds,
  savedStructureOf,
} from "./moduleSituation";
import { canHaveSubModules } from "./moduleStructure";
import { blankModule, type ModulesForm } from "./moduleValues";
import { useModuleList } from "./useModuleList";
import { useModulesSave } from "./useModulesSave";

function useFormSource({ reset }: UseFormReturn<ModulesForm>, context: ModuleStepContext) {
  const appliedKey = useRef<string>(undefined);
  useEffect(() => {
    const source = chooseModuleFormSource(context);
    if (!source || source.key === appliedKey.current) return;
    appliedKey.current = source.key;
    if (source.modules) reset({ modules: source.modules });
    announce(source.announcement);
  });
}

export function ModulesStep() {
  const [query] = useSearchParams();
  const context: ModuleStepContext = {
    ...useCourseCreator(),
    addModule: isOn(query, "addModule"),
    parentModuleId: idIn(query, "parentModuleId"),
  };
  const form = useForm({ defaultValues: { modules: [blankModule()] }, shouldFocusError: false });
  const formElement = useRef<HTMLFormElement>(null);
  const list = useModuleList(form);
  const saving = useModulesSave(context);
  const [isConfirmingDelete, setConfirmingDelete] = useState(false);
  useFormSource(form, context);

  if (context.isEditMode && !context.addModule && context.isLoadingCourse) {
    return <LoadingIndicator message="Loading modules..." showMessage />;
  }

  const isSingle = moduleSituationOf(context) === "singleModule";
  const submit = form.handleSubmit(
    ({ modules }) => saving.save(modules.filter(({ id }) => !list.leavingIds.has(id))),
    (errors) => {
      const path = firstInvalidModuleField(form.getValues("modules"), errors);
      if (path) focusFirstInvalidField(formElement.current, path);
    },
  );

  return (
    <StepSection step={2} {...moduleStepTexts(context)} saving={saving}>
      <FormProvider {...form}>
        <form
          ref={formElement}
          aria-label="Modules form"
          noValidate
          className={layout.stack}
          onSubmit={submit}
        >
          {!isSingle && (
            <ModuleTemplatePanel
              savedIds={savedModuleIds(context)}
              leavingIds={list.leavingIds}
              onInsert={list.insert}
            />
          )}
          <ModuleList
            list={list}
            takesSubModules={(id) => canHaveSubModules(savedStructureOf(context, id))}
            onDeleteSingle={isSingle ? () => setConfirmingDelete(true) : undefined}
          />
          <ModuleFormActions isSaving={saving.isSaving} />
        </form>
      </FormProvider>
      <ConfirmModal
        isOpen={isConfirmingDelete}
        title="Remove Module"
        message="Remove this module? This cannot be undone."
        confirmLabel="Remove"
        danger
        onCancel={() => setConfirmingDelete(false)}
        onConfirm={() => {
          setConfirmingDelete(false);
          saving.removeEditedModule();
        }}
      />
    </StepSection>
  );
}

function ModuleFormActions({ isSaving }: { isSaving: boolean }) {
  const { isEditMode, courseId, goToPreviousStep } = useCourseCreator();
  const navigate = useNavigate();
  const saveName = isEditMode ? "Save modules" : "Proceed to next step";
  return (
    <fieldset aria-label="Form actions" className={layout.actions}>
      <Button
        variant="secondary"
        aria-label={isEditMode ? undefined : "Go to previous step"}
        onClick={() =>
          isEditMode && courseId ? navigate(courseOverviewPath(courseId)) : goToPreviousStep()
        }
      >
        Back
      </Button>
      <SaveButton
        isSaving={isSaving}
        aria-label={isSaving ? "Saving modules" : saveName}
        iconEnd={!isEditMode && !isSaving && <ArrowRight aria-hidden />}
      >
        {isEditMode ? "Save" : "Save & Proceed"}
      </SaveButton>
    </fieldset>
  );
}
