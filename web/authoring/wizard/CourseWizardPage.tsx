import { useParams, useSearchParams } from "react-router";
import { CourseCreatorProvider } from "./CourseCreatorProvider";
import { WizardCourseLoader } from "./WizardCourseLoader";
import { clampStep } from "./wizardView";

/** Creates a course, or edits the one that the route names. */
export function CourseWizardPage() {
  const { courseId } = useParams();
  const [query] = useSearchParams();
  const step = clampStep(Number(query.get("step")));
  return (
    <CourseCreatorProvider
      key={courseId}
      initialStep={step}
      initialIsEditMode={courseId !== undefined}
      initialCourseId={courseId}
    >
      <WizardCourseLoader routeStep={step} />
    </CourseCreatorProvider>
  );
}
