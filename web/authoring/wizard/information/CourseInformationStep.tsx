import { useCourseCreator } from "@/authoring/wizard/CourseCreatorProvider";
import { StepSection } from "@/authoring/wizard/StepSection";
import { LoadingIndicator } from "@/frame/controls/LoadingIndicator";
import { CourseInformationForm } from "./CourseInformationForm";

export function CourseInformationStep() {
  const { isLoadingCourse, courseData } = useCourseCreator();
  if (!isLoadingCourse) return <CourseInformationForm course={courseData?.course} />;
  return (
    <StepSection step={1} title="Course Information" description="Loading course data...">
      <LoadingIndicator message="Loading course information..." showMessage />
    </StepSection>
  );
}
