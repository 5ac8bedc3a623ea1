import { ProgressBar } from "@/frame/controls/ProgressBar";
import { useTranslation } from "@/frame/translations/i18n";
import styles from "./profile.module.css";

export function CompletionBanner({ percent }: { percent: number }) {
  const { t } = useTranslation("profile");
  return (
    <div className={styles.banner}>
      <h2>{t("completeBannerTitle")}</h2>
      <p>{t("completeBannerMessage", { percent })}</p>
      <ProgressBar value={percent} label={t("completionAria", { percent })} />
    </div>
  );
}
