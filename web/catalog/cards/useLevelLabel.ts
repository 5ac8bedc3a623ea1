import { useTranslation } from "@/frame/translations/i18n";

const LEVELS = ["Beginner", "Intermediate", "Advanced"] as const;

/** A difficulty level in the interface language; one that is not known stays as written. */
export function useLevelLabel(level: string | undefined): string | undefined {
  const { t } = useTranslation("course");
  const known = LEVELS.find((name) => name === level);
  return known ? t(`levels.${known}`) : level;
}
