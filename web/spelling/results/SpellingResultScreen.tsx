import { useSpellingKeys } from "@/spelling/controls/useSpellingKeys";
import { useCourseLabels } from "@/spelling/workflow/useCourseLabels";
import { useDashboardShortcut } from "@/spelling/workflow/useDashboardShortcut";
import { useCourseState } from "@/state/course/CourseStateProvider";
import { concludeChapter } from "./finishedChapter";
import { SpellingResultView } from "./SpellingResultView";
import { useResult } from "./useResult";

export function SpellingResultScreen() {
  const { context: course } = useCourseState();
  const result = useResult(concludeChapter);
  const labels = useCourseLabels();
  const goToDashboard = useDashboardShortcut();
  const goToChapters = () => course.send({ type: "NEXT" });
  useSpellingKeys([{ key: "c", shift: true, handler: goToChapters }]);

  return (
    result && (
      <SpellingResultView
        {...result}
        goToDashboardLabel={labels.goToDashboard}
        onAllChapters={goToChapters}
        onGoToDashboard={goToDashboard}
      />
    )
  );
}
