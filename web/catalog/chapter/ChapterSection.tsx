import type { ReactNode, Ref } from "react";
import { Card } from "@/frame/controls/Card";
import styles from "./chapter.module.css";

interface ChapterSectionProps {
  heading: string;
  headingRef?: Ref<HTMLHeadingElement>;
  lead: string;
  children: ReactNode;
}

export function ChapterSection({ heading, headingRef, lead, children }: ChapterSectionProps) {
  return (
    <Card as="section" className={styles.section}>
      <div>
        <h2 ref={headingRef} tabIndex={headingRef ? -1 : undefined} className={styles.heading}>
          {heading}
        </h2>
        <p className={styles.note}>{lead}</p>
      </div>
      {children}
    </Card>
  );
}
