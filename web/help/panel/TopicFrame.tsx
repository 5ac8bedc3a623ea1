import type { ReactNode } from "react";
import { sectionHeadingId, sectionId } from "@/help/elementIds";
import styles from "./panel.module.css";

interface TopicFrameProps {
  id: string;
  heading: string;
  children: ReactNode;
}

export function TopicFrame({ id, heading, children }: TopicFrameProps) {
  return (
    <section id={sectionId(id)} aria-labelledby={sectionHeadingId(id)} className={styles.topic}>
      <h3 id={sectionHeadingId(id)} tabIndex={-1}>
        {heading}
      </h3>
      {children}
    </section>
  );
}
