import { CoursePage } from "./CoursePage";
import { LearnerCourseEntry } from "./LearnerCourseEntry";

export function CourseScreen() {
  return (
    <LearnerCourseEntry>
      <CoursePage />
    </LearnerCourseEntry>
  );
}
