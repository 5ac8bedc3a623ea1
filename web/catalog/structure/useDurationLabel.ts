import type { CourseRecord } from "@/data/records/course";
import { useTranslation } from "@/frame/translations/i18n";
import { courseDurationLabel } from "@/state/course/structure/duration";

export function useDurationLabel(course: CourseRecord): string {
  const { t } = useTranslation("course");
  return courseDurationLabel(course.custom, (count) => t("structure.hoursShort", { count }));
}
