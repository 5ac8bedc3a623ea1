import { useId } from "react";
import { Button } from "@/frame/controls/Button";
import { ProgressBar } from "@/frame/controls/ProgressBar";
import { Skeleton } from "@/frame/controls/Skeleton";
import { Spinner } from "@/frame/controls/Spinner";
import { useTranslation } from "@/frame/translations/i18n";
import styles from "./CourseDownloadModal.module.css";
import type { CourseDownloadEntry } from "./downloadQueue";
import { downloadStageOf } from "./downloadStage";
import { useDownloadModalFocus } from "./useDownloadModalFocus";
import { useDownloadProgressDisplay } from "./useDownloadProgressDisplay";

interface CourseDownloadModalProps {
  entry: CourseDownloadEntry | undefined;
  onBackground(): void;
  onRetry(): void;
}

/** While it only waits, the dialog is silent and leaves the speaking to the announcements. */
export function CourseDownloadModal({ entry, onBackground, onRetry }: CourseDownloadModalProps) {
  const { t } = useTranslation("dashboard");
  const id = useId();
  const reached = downloadStageOf(entry);
  const stage = reached === "completed" ? "downloading" : reached;
  const isSilent = stage === "checking" || stage === "preparing";
  const box = useDownloadModalFocus(stage, isSilent, onBackground);
  const percent = useDownloadProgressDisplay(entry?.progressPercent ?? 0);
  const text =
    stage === "failed"
      ? entry?.errorMessage
      : stage === "queued"
        ? t("download.queuedText")
        : stage === "preparing" && t("download.preparingText");

  return (
    <div aria-hidden={isSilent || undefined} className={styles.overlay}>
      {/* A new element for each stage, so that the screen reader reads its title and text. */}
      <div
        key={stage}
        ref={box}
        role="dialog"
        aria-modal={!isSilent}
        aria-labelledby={id}
        aria-describedby={text ? `${id}-text` : undefined}
        className={styles.box}
      >
        <h2 id={id}>{t(`download.title.${stage}`)}</h2>
        {text && <p id={`${id}-text`}>{text}</p>}
        {isSilent && <Spinner className={styles.spinner} />}
        {stage === "queued" && <Skeleton height="0.5rem" />}
        {stage === "downloading" && (
          <>
            <ProgressBar
              value={percent}
              label={t("download.progressLabel", { percent })}
              aria-valuetext={t("download.progressValue", { percent })}
            />
            <p aria-hidden="true">{percent}%</p>
          </>
        )}
        {stage !== "checking" && (
          <div className={styles.actions}>
            <Button variant="secondary" tabIndex={isSilent ? -1 : undefined} onClick={onBackground}>
              {t(stage === "failed" ? "download.close" : "download.background")}
            </Button>
            {stage === "failed" && <Button onClick={onRetry}>{t("download.retry")}</Button>}
          </div>
        )}
      </div>
    </div>
  );
}
