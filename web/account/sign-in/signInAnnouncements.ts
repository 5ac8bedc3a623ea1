import { useEffect, useEffectEvent } from "react";
import { announce, clearAnnouncement } from "@/frame/announcer/announce";
import { useTranslation } from "@/frame/translations/i18n";

const CATALOG_LOADING_KEY = "initial-catalog-loading";

/** Says that the course list is there, in place of any unread word that it is loading. */
export function useCourseListingLoadedAnnouncement(isReady: boolean): void {
  const { t } = useTranslation("dashboard");
  const tell = useEffectEvent(() => {
    clearAnnouncement(CATALOG_LOADING_KEY);
    announce(t("courseListingLoadedMessage"));
  });
  useEffect(() => {
    if (isReady) tell();
  }, [isReady]);
}
