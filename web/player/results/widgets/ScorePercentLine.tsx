import { useTranslation } from "@/frame/translations/i18n";
import styles from "./results.module.css";

export function ScorePercentLine({ scorePercentage: score }: { scorePercentage: number }) {
  const { t } = useTranslation("exercise");
  return (
    <p className={styles.score}>
      <span aria-hidden="true">{t("yourScore", { score })}</span>
      <span className="sr-only">{t("yourScoreSr", { score })}</span>
    </p>
  );
}
