import { useEffect, useRef } from "react";
import { IconButton } from "@/frame/controls/IconButton";
import tones from "@/frame/controls/tones.module.css";
import { focusPageHeading } from "@/frame/focus/pageFocus";
import { classNames } from "@/frame/styles/classNames";
import styles from "./StatusBanner.module.css";
import { scrollToElement } from "./scrollToElement";

const SIGNS = { success: "✓", error: "✕", info: "ℹ" };

export interface Status {
  type: keyof typeof SIGNS;
  message: string;
}

export function StatusBanner({ type, message, onDismiss }: Status & { onDismiss?: () => void }) {
  const banner = useRef<HTMLDivElement>(null);

  // The banner stands above a form whose save button is at the far end.
  useEffect(() => {
    if (message) scrollToElement(banner.current, "nearest");
  }, [message]);

  function dismiss() {
    focusPageHeading();
    onDismiss?.();
  }

  return (
    <div
      ref={banner}
      role="alert"
      aria-live="assertive"
      className={classNames(styles.banner, tones[type])}
    >
      <span aria-hidden="true">{SIGNS[type]}</span>
      <p className={styles.message}>{message}</p>
      {onDismiss && (
        <IconButton icon="×" label="Dismiss notification" variant="transparent" onClick={dismiss} />
      )}
    </div>
  );
}
