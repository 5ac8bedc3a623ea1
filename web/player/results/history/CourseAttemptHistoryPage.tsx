import { History } from "lucide-react";
import { useParams } from "react-router";
import { EmptyState } from "@/frame/controls/EmptyState";
import { usePageHeadingFocus } from "@/frame/focus/usePageHeadingFocus";
import { PageLayout } from "@/frame/layout/PageLayout";
import { useLearningEventOnKey } from "@/frame/learning-events/useLearningEvents";
import { groupByChapter, loadCourseAttempts } from "./attemptLists";
import { ChapterAttemptsSection } from "./ChapterAttemptsSection";
import { HistoryHeader } from "./HistoryHeader";
import styles from "./history.module.css";
import { HISTORY_PATH } from "./historyPaths";
import { useAttempts } from "./useAttempts";

export function CourseAttemptHistoryPage() {
  const { courseId } = useParams();
  const attempts = useAttempts(loadCourseAttempts, courseId);
  const newest = attempts?.[0]?.snapshot;
  const title = newest?.courseTitle || "Attempt History";

  // Only once the attempts are read does the heading name the course.
  usePageHeadingFocus(attempts !== undefined, courseId);
  useLearningEventOnKey(courseId, { kind: "attempt_history_view", courseId, itemId: courseId });

  return (
    <PageLayout
      title={title}
      topbar={
        <HistoryHeader title={title} backLabel="Back to Attempt History" backTo={HISTORY_PATH} />
      }
    >
      <div className={styles.page}>
        {newest?.courseThumbnailUrl && (
          <img src={newest.courseThumbnailUrl} alt="" className={styles.banner} />
        )}
        <h2>Exercise Attempt History</h2>
        {attempts?.length === 0 && (
          <EmptyState
            icon={<History />}
            titleAs="p"
            title="No saved attempts were found for this course."
          />
        )}
        {groupByChapter(attempts ?? []).map((chapter) => (
          <ChapterAttemptsSection key={chapter.latest.chapterId} {...chapter} />
        ))}
      </div>
    </PageLayout>
  );
}
