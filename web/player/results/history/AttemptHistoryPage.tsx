import { History } from "lucide-react";
import { useId } from "react";
import { useNavigate } from "react-router";
import type { AttemptSnapshot } from "@/data/records/attempt";
import { Button } from "@/frame/controls/Button";
import { Card } from "@/frame/controls/Card";
import { EmptyState } from "@/frame/controls/EmptyState";
import { usePageHeadingFocus } from "@/frame/focus/usePageHeadingFocus";
import { PageLayout } from "@/frame/layout/PageLayout";
import { useLearningEventWhenActive } from "@/frame/learning-events/useLearningEvents";
import { loadLatestAttempts } from "./attemptLists";
import { HistoryHeader } from "./HistoryHeader";
import styles from "./history.module.css";
import { courseHistoryPath } from "./historyPaths";
import { useAttempts } from "./useAttempts";

const TITLE = "Attempt History";

export function AttemptHistoryPage() {
  const latestAttempts = useAttempts(loadLatestAttempts);
  usePageHeadingFocus();
  useLearningEventWhenActive(true, { kind: "attempt_history_view" });

  return (
    <PageLayout
      title={TITLE}
      topbar={<HistoryHeader title={TITLE} backLabel="Back to Dashboard" backTo="/" />}
    >
      <div className={styles.page}>
        <h2>Courses</h2>
        {latestAttempts?.length === 0 && (
          <EmptyState
            icon={<History />}
            titleAs="p"
            title="Complete a chapter exercise to see its attempt history here."
          />
        )}
        <div className={styles.courses}>
          {latestAttempts?.map(({ courseId, snapshot }) => (
            <CourseCard key={courseId} {...snapshot} />
          ))}
        </div>
      </div>
    </PageLayout>
  );
}

function CourseCard({ courseId, courseTitle, courseThumbnailUrl }: AttemptSnapshot) {
  const navigate = useNavigate();
  const titleId = useId();
  return (
    <Card as="article" padded={false} className={styles.course}>
      {courseThumbnailUrl ? (
        <img src={courseThumbnailUrl} alt="" className={styles.picture} />
      ) : (
        <div aria-hidden="true" className={styles.picture}>
          {[...courseTitle][0]?.toUpperCase()}
        </div>
      )}
      <div className={styles.courseBody}>
        <h3 id={titleId}>{courseTitle}</h3>
        <Button aria-describedby={titleId} onClick={() => navigate(courseHistoryPath(courseId))}>
          View Attempts
        </Button>
      </div>
    </Card>
  );
}
