import { FormSelectField } from "@/authoring/forms/FormSelectField";
import { FormTextAreaField } from "@/authoring/forms/FormTextAreaField";
import { FormTextField } from "@/authoring/forms/FormTextField";
import layout from "@/authoring/forms/formLayout.module.css";
import { useCourseCreator } from "@/authoring/wizard/CourseCreatorProvider";
import { chapterPlaces } from "@/authoring/wizard/chapters/chapterValues";
import { requiredMessages } from "@/authoring/wizard/chapters/validateChapters";
import { announce } from "@/frame/announcer/announce";
import { Button } from "@/frame/controls/Button";
import type { ChapterPanelProps } from "./panelProps";

export function ChapterDetailsTab({ chapterIndex, mode, goTo }: ChapterPanelProps) {
  const { modules } = useCourseCreator();
  const path = `chapters.${chapterIndex}`;

  function goToMaterials() {
    announce("Switched to Materials tab");
    goTo("materials");
  }

  return (
    <>
      <div className={layout.fieldPair}>
        <FormTextField
          name={`${path}.name`}
          label="Chapter Name"
          placeholder="Enter chapter name"
          rules={{ required: requiredMessages.name }}
        />
        {mode !== "singleChapter" && (
          <FormSelectField
            name={`${path}.subModuleId`}
            label="Sub Module"
            placeholder="Select sub module"
            options={chapterPlaces(modules)}
            rules={{ required: requiredMessages.subModuleId }}
          />
        )}
      </div>
      <FormTextAreaField
        name={`${path}.goal`}
        label="Goal"
        placeholder="Enter goal here"
        rules={{ required: requiredMessages.goal }}
      />
      <FormTextAreaField
        name={`${path}.prerequisites`}
        label="Pre-requisites"
        placeholder="Enter pre-requisites here"
      />
      <div className={layout.actions}>
        <Button variant="secondary" aria-label="Go to Materials tab" onClick={goToMaterials}>
          Go to Materials <span aria-hidden="true">→</span>
        </Button>
      </div>
    </>
  );
}
