import { useState } from "react";
import { dispatchDataEvent } from "@/data/browser/dataEvents";
import { syncAllCoursesFromAPI } from "@/data/courses/courseSync";
import { changeLanguage, LANGUAGES, useTranslation } from "@/frame/translations/i18n";

/** Switches the interface to a language given by its name, and fetches the courses in it. */
export function useLanguageSwitch() {
  const { t } = useTranslation();
  const [runningReloads, setRunningReloads] = useState(0);
  const languageNames: string[] = LANGUAGES.map((code) => t(`languageNames.${code}`));

  async function switchLanguage(name: string) {
    const language = LANGUAGES[languageNames.indexOf(name)];
    if (!language) return;
    setRunningReloads((count) => count + 1);
    try {
      await changeLanguage(language);
      await syncAllCoursesFromAPI();
    } catch (error) {
      console.warn("[EditProfilePage] Failed to sync courses after language change:", error);
    } finally {
      dispatchDataEvent("courses-synced");
      setRunningReloads((count) => count - 1);
    }
  }

  return { languageNames, isReloading: runningReloads > 0, switchLanguage };
}
