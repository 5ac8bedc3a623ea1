import { Eye } from "lucide-react";
import { useEffect } from "react";
import { useLocation, useNavigate } from "react-router";
import { usePreviewCourseId } from "@/data/preview/usePreviewCourseId";
import { CREATOR_ROOT, isCreatorPath } from "@/data/users/roles";
import { Button } from "@/frame/controls/Button";
import { focusPageHeading } from "@/frame/focus/pageFocus";
import { useCourseState } from "@/state/course/CourseStateProvider";
import {
  consumePreviewExitPending,
  endCoursePreviewQuietly,
  markPreviewExitPending,
} from "./coursePreview";
import styles from "./PreviewBanner.module.css";

export function PreviewBanner() {
  const courseId = usePreviewCourseId();
  return courseId === null ? null : <Banner courseId={courseId} />;
}

function Banner({ courseId }: { courseId: string }) {
  const { context: course } = useCourseState();
  const isInCreatorArea = isCreatorPath(useLocation().pathname);
  const navigate = useNavigate();

  useEffect(() => {
    if (!isInCreatorArea || !consumePreviewExitPending(courseId)) return;
    void endCoursePreviewQuietly(courseId).then(() => course.send({ type: "RELOAD_COURSES" }));
  }, [isInCreatorArea, courseId, course]);

  function exit() {
    if (isInCreatorArea) {
      focusPageHeading();
      void endCoursePreviewQuietly(courseId);
    } else {
      markPreviewExitPending(courseId);
      void navigate(`${CREATOR_ROOT}/edit-course/${encodeURIComponent(courseId)}/overview`, {
        replace: true,
      });
    }
  }

  return (
    <section aria-label="Preview mode" className={styles.banner}>
      <Eye aria-hidden size={20} />
      <p className={styles.text}>
        Preview — this is how the course will look to a learner. Nothing you do here is recorded.
      </p>
      <Button variant="secondary" size="sm" onClick={exit}>
        Exit preview
      </Button>
    </section>
  );
}
