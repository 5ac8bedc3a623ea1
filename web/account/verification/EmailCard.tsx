import { type ReactNode, useEffect, useRef } from "react";
import { Card } from "@/frame/controls/Card";
import { focusAfterPaint } from "@/frame/focus/moveFocus";
import { MAIN_REGION_ID } from "@/frame/focus/pageFocus";
import { usePageTitle } from "@/frame/layout/usePageTitle";
import { PageTitles } from "@/frame/page/pageTitles";
import styles from "./EmailCard.module.css";

interface EmailCardProps {
  icon: ReactNode;
  heading: string;
  children: ReactNode;
}

/** The whole window of the screens about a verification e-mail. Its heading takes the focus. */
export function EmailCard({ icon, heading, children }: EmailCardProps) {
  const headingRef = useRef<HTMLHeadingElement>(null);
  usePageTitle(PageTitles.EMAIL_VERIFICATION);
  useEffect(() => focusAfterPaint(headingRef.current), []);

  return (
    <main id={MAIN_REGION_ID} className={styles.window}>
      <Card className={styles.card}>
        <span aria-hidden className={styles.icon}>
          {icon}
        </span>
        <h1 ref={headingRef} tabIndex={-1}>
          {heading}
        </h1>
        {children}
      </Card>
    </main>
  );
}
