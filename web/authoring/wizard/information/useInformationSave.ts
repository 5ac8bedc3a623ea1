import { useNavigate } from "react-router";
import { createCourse, updateCourse } from "@/authoring/api/courseApi";
import type { CourseInformationValues } from "@/authoring/api/courseInformation";
import { useSaving } from "@/authoring/forms/useSaving";
import { courseOverviewPath } from "@/authoring/paths";
import { useCourseCreator } from "@/authoring/wizard/CourseCreatorProvider";
import { messageOf } from "@/data/errors/errorMessages";
import { announce } from "@/frame/announcer/announce";

function describeFailure(error: unknown) {
  console.error("Failed to save course:", error);
  return messageOf(error, "Failed to save course. Please try again.");
}

/** Creates the course on the first save and updates it on every later one, then moves on. */
export function useInformationSave() {
  const wizard = useCourseCreator();
  const navigate = useNavigate();
  const saving = useSaving();

  async function create(values: CourseInformationValues) {
    wizard.setCourseId((await createCourse(values)).id);
    announce("Course created successfully");
    wizard.goToNextStep();
  }

  async function update(courseId: string, values: CourseInformationValues) {
    const { thumbnailUrl = null } = await updateCourse(courseId, values);
    wizard.bumpCourseDataVersion();
    announce("Course updated successfully");
    if (!wizard.isEditMode) return wizard.goToNextStep();
    await navigate(courseOverviewPath(courseId), { state: { updatedThumbnailUrl: thumbnailUrl } });
  }

  const save = (values: CourseInformationValues) =>
    saving.run(() => {
      announce("Saving course information...");
      return wizard.courseId ? update(wizard.courseId, values) : create(values);
    }, describeFailure);

  return { ...saving, save };
}
