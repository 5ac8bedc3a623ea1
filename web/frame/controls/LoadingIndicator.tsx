import { classNames } from "@/frame/styles/classNames";
import styles from "./LoadingIndicator.module.css";
import { Spinner } from "./Spinner";

interface LoadingIndicatorProps {
  message?: string;
  fullScreen?: boolean;
  showMessage?: boolean;
  /** Turn off when the message is announced some other way. */
  liveRegion?: boolean;
}

export function LoadingIndicator({
  message = "Loading, please wait",
  fullScreen = false,
  showMessage = false,
  liveRegion = true,
}: LoadingIndicatorProps) {
  return (
    <div
      role="status"
      aria-busy="true"
      aria-live={liveRegion ? "polite" : "off"}
      aria-atomic={liveRegion}
      className={classNames(styles.indicator, fullScreen && styles.fullScreen)}
    >
      <Spinner className={styles.spinner} />
      <span className={showMessage ? styles.message : "sr-only"}>{message}</span>
    </div>
  );
}
