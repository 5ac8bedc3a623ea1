import { Check } from "lucide-react";
import { focusInTree } from "@/catalog/structure/treeFocus";
import { messageOf } from "@/data/errors/errorMessages";
import { isChapterCompletedInMode } from "@/data/progress/progressByMode";
import { Button } from "@/frame/controls/Button";
import { showToast } from "@/frame/toast/showToast";
import { useTranslation } from "@/frame/translations/i18n";
import { recordAction } from "@/state/course/navigation/chapterStart";
import { waitForUserAction } from "@/state/course/navigation/waitForUserAction";
import { useUser } from "@/state/user/UserProvider";
import { ChapterSection } from "./ChapterSection";

/** Completes a chapter that has no questions. */
export function FinishChapter({ courseId, chapterId }: { courseId: string; chapterId: string }) {
  const { t } = useTranslation("course");
  const { context: userMachine, userState } = useUser();
  const { user, progress } = userState.context;
  const mode = "test";
  const isCompleted = isChapterCompletedInMode(progress?.actions, { mode, chapterId, courseId });

  async function finish() {
    if (!user) return;
    try {
      // Stored first, so that the tree item is read out with its new status.
      const action = { type: "CHAPTER_COMPLETE", id: chapterId, courseId, mode } as const;
      await waitForUserAction(userMachine, recordAction(userMachine, action));
      focusInTree({ kind: "chapter", id: chapterId });
    } catch (error) {
      showToast("error", messageOf(error), { announce: "assertive" });
    }
  }

  const texts = isCompleted ? "finished" : "finish";
  return (
    <ChapterSection
      heading={t("chapterPage.completeChapter")}
      lead={t(`chapterPage.${texts}.lead`)}
    >
      <div>
        <Button
          icon={<Check aria-hidden />}
          aria-label={t(`chapterPage.${texts}.name`)}
          disabled={isCompleted}
          onClick={finish}
        >
          {t(`chapterPage.${texts}.button`)}
        </Button>
      </div>
    </ChapterSection>
  );
}
