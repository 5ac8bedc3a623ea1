import { type ReactNode, useEffect, useState } from "react";
import { Navigate } from "react-router";
import { useCourseLearnerDownload } from "@/catalog/downloads/CourseLearnerDownloadProvider";
import { isPreviewActive } from "@/data/preview/previewFlag";
import { refreshCourseProgress } from "@/data/progress/userProgress";
import { useAnnounceOnce } from "@/frame/announcer/useAnnounceOnce";
import { LoadingIndicator } from "@/frame/controls/LoadingIndicator";
import { PageLayout } from "@/frame/layout/PageLayout";
import { useTranslation } from "@/frame/translations/i18n";
import { useCourseState } from "@/state/course/CourseStateProvider";
import { isTemplateCourse } from "@/state/course/templateCourse";
import { useUser } from "@/state/user/UserProvider";
import { CoursePageSkeleton } from "./CoursePageSkeleton";

/** Pulls the course's progress from the server once per visit; true while that is under way. */
function useProgressRefresh(courseId: string | undefined): boolean {
  const { context: userMachine, userState } = useUser();
  const { isCourseProgressFresh, markCourseProgressFresh } = useCourseLearnerDownload();
  const [settledKey, setSettledKey] = useState<string>();
  const userId = userState.context.user?.id;
  const key = `${userId}:${courseId}`;
  const isDue =
    courseId !== undefined &&
    userId !== undefined &&
    settledKey !== key &&
    !isPreviewActive(courseId) &&
    !isCourseProgressFresh(courseId, userId);

  useEffect(() => {
    if (!isDue) return;
    let isCurrent = true;
    const existingProgress = userMachine.getSnapshot().context.progress;
    refreshCourseProgress({ userId, courseId, existingProgress })
      .then((progress) => {
        if (!isCurrent) return;
        userMachine.send({ type: "SET_PROGRESS", progress });
        markCourseProgressFresh(courseId, userId);
      })
      .catch((error) => console.warn("[learnerProgress] Course progress hydration failed:", error))
      .finally(() => isCurrent && setSettledKey(key));
    return () => {
      isCurrent = false;
    };
  }, [isDue, key, courseId, userId, userMachine, markCourseProgressFresh]);

  return isDue;
}

/** Shows the course page only when the course's files are there and its progress is fresh. */
export function LearnerCourseEntry({ children }: { children: ReactNode }) {
  const { t } = useTranslation("course");
  const course = useCourseState().courseState.context.currentCourse;
  const { isLearnerCourseEntryAllowed } = useCourseLearnerDownload();
  const isAllowed = !course || isLearnerCourseEntryAllowed(course.id, isTemplateCourse(course));
  const isRefreshing = useProgressRefresh(isAllowed ? course?.id : undefined);
  useAnnounceOnce("course-learner-entry", t("openingCoursePleaseWait"), isRefreshing);

  if (!isAllowed) {
    return (
      <>
        <Navigate to="/" replace />
        <LoadingIndicator message={t("openingDashboard")} showMessage fullScreen />
      </>
    );
  }
  if (!isRefreshing) return children;
  return (
    <PageLayout>
      <CoursePageSkeleton />
    </PageLayout>
  );
}
