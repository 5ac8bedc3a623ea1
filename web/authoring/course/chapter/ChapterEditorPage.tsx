import { useNavigate, useParams } from "react-router";
import { CoursePageLayout } from "@/authoring/course/CoursePageLayout";
import { courseCrumb, listingCrumb, managementCrumb } from "@/authoring/course/trails";
import { UnavailableView } from "@/authoring/course/UnavailableView";
import { useLoadedCourse } from "@/authoring/course/useLoadedCourse";
import { courseOverviewPath } from "@/authoring/paths";
import { ChapterEditor } from "./ChapterEditor";

const TITLE = "Edit Chapter";

/** One chapter of an existing course, beside the course's structure. */
export function ChapterEditorPage() {
  const { courseId = "", chapterId } = useParams();
  const navigate = useNavigate();
  const { isLoading, payload, error, refresh } = useLoadedCourse(courseId, {
    failureText: "Failed to load chapter. Please try again.",
    onFailed: (failure) => console.error("Failed to load chapter for editing:", failure),
  });
  const chapter = payload?.chapters.find(({ id }) => id === chapterId);

  const page = {
    title: TITLE,
    heading: chapter?.title,
    screenReaderPrefix: "Edit chapter",
    back: {
      label: "Back to course overview",
      onClick: () => navigate(courseOverviewPath(courseId)),
    },
    trail: [
      managementCrumb,
      listingCrumb,
      courseCrumb(courseId, payload?.course.title),
      { label: chapter?.title.trim() || TITLE },
    ],
  };
  if (payload && chapter) return <ChapterEditor {...{ page, payload, chapter, refresh }} />;
  return (
    <CoursePageLayout {...page}>
      <UnavailableView
        isLoading={isLoading}
        error={error}
        message={isLoading ? "Loading chapter..." : "Chapter not found for this course."}
      />
    </CoursePageLayout>
  );
}
