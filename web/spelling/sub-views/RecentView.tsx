import { useCallback } from "react";
import { fetchChapterWithHierarchyById } from "@/data/courses/courseQueries";
import { statsOfMode } from "@/data/progress/progressByMode";
import { fetchRecentChapterStartedActions } from "@/data/progress/progressQueries";
import { SELF_EVALUATION_CHAPTER_ID } from "@/data/records/course";
import type { ProgressAction } from "@/data/records/progress";
import { useLocalQuery } from "@/spelling/learner/useLocalQuery";
import { useSpellingLearner } from "@/spelling/learner/useSpellingLearner";
import { markForAutoStart } from "@/spelling/workflow/autoStart";
import { useCourseState } from "@/state/course/CourseStateProvider";
import { ContinueCard } from "./ContinueCard";
import { SubViewFrame, type SubViewProps } from "./SubViewFrame";

/** Only the start of a test carries titles; those of a learn start are looked up. */
async function recentChapterOf({ id, data }: ProgressAction) {
  if (data?.title) return { id, title: `${data.currentModule ?? ""} ${data.title}` };
  const chapter = await fetchChapterWithHierarchyById(id).catch(() => null);
  return { id, title: chapter ? `${chapter.hierarchy.module.title} ${chapter.title}` : "" };
}

/** The chapters that were started in the current mode and not finished. */
export function RecentView({ onClose }: SubViewProps) {
  const { context: course } = useCourseState();
  const { user, progress, courseId, mode, store } = useSpellingLearner();
  const userId = user?.id;
  const query = useCallback(async () => {
    const starts = await fetchRecentChapterStartedActions({ courseId, userId, mode, howMany: 10 });
    return Promise.all(
      starts.filter(({ id }) => id !== SELF_EVALUATION_CHAPTER_ID).map(recentChapterOf),
    );
  }, [courseId, userId, mode]);
  const chapters = useLocalQuery(query, []);
  if (!chapters) return null;

  async function resume(chapterId: string) {
    await store({ stateOfDashboard: "recent", mode });
    markForAutoStart(courseId, chapterId, mode);
    course.send({ type: "LOAD_ANY_CHAPTER", chapterId });
  }

  return (
    <SubViewFrame name="Recent" emptyText="No recent items are available." onClose={onClose}>
      {chapters.map(({ id, title }) => {
        const totals = statsOfMode(progress, mode)?.chapters[id];
        return (
          <ContinueCard
            key={id}
            title={title}
            statusLabel="Exercise status"
            status={`${totals?.exercisesCompleted ?? 0}/${totals?.totalExercises ?? 0}`}
            onContinue={() => resume(id)}
          />
        );
      })}
    </SubViewFrame>
  );
}
