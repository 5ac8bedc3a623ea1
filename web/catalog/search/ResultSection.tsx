import { type ReactNode, useEffect, useRef, useState } from "react";
import { useTranslation } from "@/frame/translations/i18n";
import styles from "./search.module.css";

const BATCH = 24;
/** The next batch is drawn when the learner comes this close to the end of the list. */
const LOOK_AHEAD = 12;

interface ResultSectionProps<Item> {
  heading: `${"courses" | "modules" | "subModules" | "chapters"}Found`;
  items: Item[];
  /** Draws the given items as a list. */
  children(items: Item[]): ReactNode;
}

/** The results of one kind. One typed letter can match thousands, so they are drawn in batches. */
export function ResultSection<Item>({ heading, items, children }: ResultSectionProps<Item>) {
  const { t } = useTranslation("dashboard");
  const section = useRef<HTMLElement>(null);
  const [limit, setLimit] = useState(BATCH);
  const hasMore = items.length > limit;

  useEffect(() => {
    if (!hasMore) return;
    const observer = new IntersectionObserver((sightings) => {
      if (sightings.some(({ isIntersecting }) => isIntersecting)) setLimit(limit + BATCH);
    });
    const tail = section.current?.querySelectorAll(`li:nth-last-child(-n + ${LOOK_AHEAD})`);
    for (const item of tail ?? []) observer.observe(item);
    return () => observer.disconnect();
  }, [hasMore, limit]);

  if (items.length === 0) return null;
  return (
    <section ref={section} className={styles.section}>
      <h2 tabIndex={-1}>{t(heading, { count: items.length })}</h2>
      {children(items.slice(0, limit))}
    </section>
  );
}
