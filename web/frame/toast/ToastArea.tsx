import { CircleAlert, CircleCheck } from "lucide-react";
import { type ReactNode, useSyncExternalStore } from "react";
import { Spinner } from "@/frame/controls/Spinner";
import { getToasts, subscribeToToasts, type ToastKind, type ToastPosition } from "./showToast";
import styles from "./ToastArea.module.css";

const STACKS: Record<ToastPosition, string> = {
  "bottom-right": "Notifications",
  "top-right": "Notices",
};

const ICONS: Partial<Record<ToastKind, ReactNode>> = {
  loading: <Spinner />,
  success: <CircleCheck aria-hidden className={styles.success} />,
  error: <CircleAlert aria-hidden className={styles.error} />,
};

/** Draws the toasts. It is no live region: what must be heard goes through the announcer. */
export function ToastArea() {
  const toasts = useSyncExternalStore(subscribeToToasts, getToasts);

  return Object.entries(STACKS).map(([position, label]) => {
    const stack = toasts.filter((toast) => toast.position === position);
    if (stack.length === 0) return null;
    return (
      <section
        key={position}
        aria-label={label}
        className={styles.stack}
        data-position={position}
        data-react-aria-top-layer="true"
      >
        {stack.map(({ id, kind, content }) => (
          <div key={id} className={kind === "custom" ? styles.custom : styles.toast}>
            {ICONS[kind]}
            {content}
          </div>
        ))}
      </section>
    );
  });
}
