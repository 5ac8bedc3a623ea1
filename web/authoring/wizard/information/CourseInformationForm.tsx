import { useEffect, useRef, useState } from "react";
import { FormProvider, useForm } from "react-hook-form";
import { useNavigate } from "react-router";
import { FormSelectField } from "@/authoring/forms/FormSelectField";
import { FormTextAreaField } from "@/authoring/forms/FormTextAreaField";
import { FormTextField } from "@/authoring/forms/FormTextField";
import { focusFirstInvalidField } from "@/authoring/forms/fieldFocus";
import layout from "@/authoring/forms/formLayout.module.css";
import { SaveButton } from "@/authoring/forms/SaveButton";
import { StatusBanner } from "@/authoring/forms/StatusBanner";
import { courseOverviewPath } from "@/authoring/paths";
import { useCourseCreator } from "@/authoring/wizard/CourseCreatorProvider";
import { StepSection } from "@/authoring/wizard/StepSection";
import type { WizardCourse } from "@/authoring/wizard/wizardCourseData";
import { announce } from "@/frame/announcer/announce";
import { Button } from "@/frame/controls/Button";
import { Card } from "@/frame/controls/Card";
import { OperatingSystemField, ScreenReadersField } from "./AudienceFields";
import { difficultyOptions, informationValuesOf, requiredFields } from "./informationValues";
import { ThumbnailGroup } from "./ThumbnailGroup";
import { useInformationSave } from "./useInformationSave";
import { useThumbnail } from "./useThumbnail";

const TEXTS = {
  create: {
    title: "Course Information",
    description: "Enter the basic details about your course",
    loaded: "Course information loaded",
    save: "Save & Continue",
    saveName: "Save and continue to next step",
  },
  edit: {
    title: "Edit Course Information",
    description: "Update the basic details about your course",
    loaded: "Course information loaded for editing",
    save: "Save",
    saveName: "Save course information",
  },
};

export function CourseInformationForm({ course }: { course?: WizardCourse }) {
  const { isEditMode, courseId } = useCourseCreator();
  const texts = isEditMode ? TEXTS.edit : TEXTS.create;
  const navigate = useNavigate();
  const defaultValues = informationValuesOf(course);
  const form = useForm({ defaultValues, shouldFocusError: false });
  const formElement = useRef<HTMLFormElement>(null);
  const saving = useInformationSave();
  const [thumbnailProblem, setThumbnailProblem] = useState<string>();
  const thumbnail = useThumbnail({
    storedKey: defaultValues.thumbnailKey,
    onUploaded: (key) => form.setValue("thumbnailKey", key),
    onProblem(message) {
      setThumbnailProblem(message);
      if (message) saving.setStatus(undefined);
    },
  });

  useEffect(() => {
    if (course) announce(texts.loaded);
  }, [course, texts]);

  const submit = form.handleSubmit(
    (values) => {
      setThumbnailProblem(undefined);
      return saving.save(values);
    },
    (errors) => {
      const first = requiredFields.find((name) => errors[name]);
      if (first) focusFirstInvalidField(formElement.current, first);
    },
  );

  return (
    <StepSection step={1} title={texts.title} description={texts.description} saving={saving}>
      {thumbnailProblem && <StatusBanner type="error" message={thumbnailProblem} />}
      <FormProvider {...form}>
        <form
          ref={formElement}
          aria-label="Course information form"
          noValidate
          className={layout.stack}
          onSubmit={submit}
        >
          <Card className={layout.stack}>
            <ThumbnailGroup {...thumbnail} />
            <DescriptionFields />
            <ScreenReadersField />
            <OperatingSystemField />
          </Card>
          <fieldset aria-label="Form actions" className={layout.actions}>
            {isEditMode && courseId && (
              <Button
                variant="secondary"
                aria-label="Back to course overview"
                onClick={() => navigate(courseOverviewPath(courseId))}
              >
                Back
              </Button>
            )}
            <SaveButton
              isSaving={saving.isSaving}
              disabled={thumbnail.isUploading}
              aria-label={saving.isSaving ? "Saving course information" : texts.saveName}
            >
              {texts.save}
            </SaveButton>
          </fieldset>
        </form>
      </FormProvider>
    </StepSection>
  );
}

function DescriptionFields() {
  return (
    <>
      <div className={layout.fieldPair}>
        <FormTextField
          name="courseName"
          label="Course Name"
          placeholder="Enter course name"
          rules={{ required: "Course name is required" }}
        />
        <FormSelectField
          name="difficultyLevel"
          label="Difficulty Level"
          placeholder="Select from dropdown"
          options={difficultyOptions}
          rules={{ required: "Difficulty is required" }}
        />
      </div>
      <FormTextAreaField
        name="courseOverview"
        label="Course Overview"
        placeholder="Enter course overview"
        rules={{ required: "Course overview is required" }}
      />
    </>
  );
}
