import { useEffect, useEffectEvent } from "react";
import { announce, announceCoalesced, clearAnnouncement } from "@/frame/announcer/announce";
import { useTranslation } from "@/frame/translations/i18n";
import type { CourseDownloadState } from "./downloadQueue";
import { type DownloadStage, downloadStageOf } from "./downloadStage";

/** Announces each stage of the selected course once; its outcome also from the background. */
export function useDownloadAnnouncements(state: CourseDownloadState): void {
  const { t } = useTranslation("dashboard");
  const { selectedCourseId, modalVisible, byCourseId } = state;
  const entry = byCourseId.get(selectedCourseId ?? "");
  const stage = downloadStageOf(entry);

  const tell = useEffectEvent((courseId: string, reached: DownloadStage) => {
    // A stage that has passed is no longer worth hearing.
    const key = `course-download:${courseId}`;
    clearAnnouncement(key);
    if (reached === "completed") {
      announce(t("courseDownloadCompleted"), "assertive");
    } else if (reached === "failed") {
      announce(t("courseDownloadFailedWithReason", { reason: entry?.errorMessage }), "assertive");
    } else if (reached !== "queued" && modalVisible) {
      announceCoalesced(key, t(`download.announce.${reached}`));
    }
  });

  useEffect(() => {
    if (selectedCourseId) tell(selectedCourseId, stage);
  }, [selectedCourseId, stage]);
}
