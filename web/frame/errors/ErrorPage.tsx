import { TriangleAlert } from "lucide-react";
import { type ReactNode, useEffect, useRef } from "react";
import { focusNow } from "@/frame/focus/moveFocus";
import styles from "./ErrorPage.module.css";

interface ErrorPageProps {
  message: string;
  details?: string;
  /** The buttons that lead on. */
  children: ReactNode;
}

export function errorPageMessage(error: unknown): string {
  return error instanceof Error ? error.message : "An unexpected error occurred.";
}

export function ErrorPage({ message, details, children }: ErrorPageProps) {
  const heading = useRef<HTMLHeadingElement>(null);
  useEffect(() => focusNow(heading.current), []);

  return (
    <main className={styles.page}>
      <div role="alert" className={styles.notice}>
        <TriangleAlert aria-hidden className={styles.sign} />
        <h1 ref={heading} tabIndex={-1} className={styles.title}>
          Something went wrong
        </h1>
        <p>{message}</p>
        {details !== undefined && (
          <details>
            <summary>Error details</summary>
            <p className={styles.details}>{details}</p>
          </details>
        )}
        <div className={styles.actions}>{children}</div>
      </div>
    </main>
  );
}
