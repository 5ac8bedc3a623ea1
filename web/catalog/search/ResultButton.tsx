import { ChevronRight } from "lucide-react";
import { useTranslation } from "@/frame/translations/i18n";
import styles from "./search.module.css";
import type { SearchEntry } from "./searchCourses";

const KIND_LABELS = {
  module: "searchResultModuleLabel",
  subModule: "searchResultSubModuleLabel",
  chapter: "searchResultChapterLabel",
} as const;

export function ResultButton({ entry, onOpen }: { entry: SearchEntry; onOpen(): void }) {
  const { t } = useTranslation("dashboard");
  const { kind, title } = entry;
  const place = [
    [t("searchResultModuleLabel"), entry.moduleTitle],
    [t("searchResultCourseLabel"), entry.courseTitle],
  ].filter(([, value]) => value);
  const own = [t(KIND_LABELS[kind]), title];

  return (
    <button
      type="button"
      aria-label={[own, ...place].map((pair) => pair.join(" ")).join(", ")}
      className={styles.entry}
      onClick={onOpen}
    >
      <span>
        <strong>{kind === "chapter" ? own.join(": ") : title}</strong>
        <small>{place.map((pair) => pair.join(": ")).join(" · ")}</small>
      </span>
      <ChevronRight aria-hidden />
    </button>
  );
}
