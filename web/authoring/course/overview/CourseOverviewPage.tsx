import { Eye } from "lucide-react";
import { useNavigate, useParams } from "react-router";
import { CoursePageLayout } from "@/authoring/course/CoursePageLayout";
import { CommentsButton } from "@/authoring/course/comments/CommentsButton";
import { ReviewCommentsPanel } from "@/authoring/course/comments/ReviewCommentsPanel";
import { useReviewComments } from "@/authoring/course/comments/useReviewComments";
import { courseCrumb, listingCrumb, managementCrumb } from "@/authoring/course/trails";
import { useTreeFocusTarget } from "@/authoring/course/tree/useArrivalFocus";
import { useLoadedCourse } from "@/authoring/course/useLoadedCourse";
import { backToCourseManagement } from "@/authoring/paths";
import { reviewStatusLabel, reviewStatusOf } from "@/authoring/reviewStatus";
import { announce } from "@/frame/announcer/announce";
import { Alert } from "@/frame/controls/Alert";
import { Button } from "@/frame/controls/Button";
import { LoadingIndicator } from "@/frame/controls/LoadingIndicator";
import { usePageHeadingFocus } from "@/frame/focus/usePageHeadingFocus";
import { CourseContents } from "./CourseContents";
import { ReviewControl } from "./ReviewControl";
import { useCourseActions } from "./useCourseActions";

/** A course's home in authoring: all that it holds, and its way through review. */
export function CourseOverviewPage() {
  const { courseId = "" } = useParams();
  return <CourseOverview key={courseId} courseId={courseId} />;
}

function CourseOverview({ courseId }: { courseId: string }) {
  const navigate = useNavigate();
  const { isLoading, payload, error, refresh } = useLoadedCourse(courseId, {
    failureText: "Failed to load course. Please try again.",
    onLoaded: ({ course }) => announce(`Edit overview loaded for course ${course.title}`),
    onFailed: (_, message) => announce(`Error: ${message}`),
  });
  const actions = useCourseActions(courseId, refresh);
  const comments = useReviewComments();
  const treeTakesFocus = useTreeFocusTarget() && payload;
  usePageHeadingFocus(!isLoading && !treeTakesFocus);

  const title = payload?.course.title || "Course";
  const status = reviewStatusOf(payload?.course ?? {});
  return (
    <CoursePageLayout
      title="Course"
      heading={title}
      screenReaderPrefix="Edit Course"
      badge={
        payload && {
          label: reviewStatusLabel(status),
          variant: status === "published" ? "success" : "neutral",
        }
      }
      back={{
        label: backToCourseManagement.label,
        onClick: () => navigate(backToCourseManagement.path),
      }}
      trail={[managementCrumb, listingCrumb, courseCrumb(courseId, title)]}
      rightContent={
        <>
          <Button
            variant="secondary"
            size="sm"
            icon={<Eye aria-hidden />}
            busy={actions.isOpeningPreview}
            onClick={actions.preview}
          >
            {actions.isOpeningPreview ? "Opening…" : "Preview as learner"}
          </Button>
          <ReviewControl status={status} actions={actions} />
          <CommentsButton
            aria-label="View all comments"
            onClick={() => comments.open({ breadcrumb: "Course", title, itemId: courseId })}
          >
            View All Comments
          </CommentsButton>
        </>
      }
    >
      {actions.error && <Alert>{actions.error}</Alert>}
      {actions.success && <Alert variant="success">{actions.success}</Alert>}
      {isLoading && <LoadingIndicator message="Loading course..." />}
      {error && <Alert>{error}</Alert>}
      {payload && <CourseContents payload={payload} />}
      <ReviewCommentsPanel {...comments.panel} />
    </CoursePageLayout>
  );
}
