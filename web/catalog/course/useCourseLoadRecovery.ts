import { useEffect } from "react";
import { showToast } from "@/frame/toast/showToast";
import { useTranslation } from "@/frame/translations/i18n";
import { useCourseState } from "@/state/course/CourseStateProvider";

/** Tells the learner of a failed load and returns to the course list, whose cards work again. */
export function useCourseLoadRecovery(): void {
  const { t } = useTranslation("dashboard");
  const { context: machine, courseState } = useCourseState();

  useEffect(() => {
    if (!courseState.matches("error") || machine.getSnapshot() !== courseState) return;
    const error = courseState.context.error?.trim() || t("coursesLoadError");
    showToast("error", t("errorAnnouncement", { error }), { announce: "assertive" });
    machine.send({ type: "RESET_ALL" });
  }, [machine, courseState, t]);
}
