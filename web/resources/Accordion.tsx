import { ChevronDown } from "lucide-react";
import { type ReactNode, useEffect, useState } from "react";
import { afterPaint } from "@/frame/focus/afterPaint";
import { classNames } from "@/frame/styles/classNames";
import { prefersReducedMotion } from "@/frame/styles/prefersReducedMotion";
import styles from "./Accordion.module.css";

/** The style sheet's transition, and a margin for one that never reports its end. */
const CLOSE_LIMIT_MS = 250;

interface AccordionProps {
  title: ReactNode;
  children?: ReactNode;
  defaultExpanded?: boolean;
  /** When given, the accordion follows it and only reports toggles. */
  expanded?: boolean;
  onExpandedChange?: (expanded: boolean) => void;
  disabled?: boolean;
  /** Stands at the header's right end. */
  actions?: ReactNode;
  className?: string;
  titleHeadingLevel?: number;
}

/** Trails `isExpanded`: until the content has been drawn collapsed, and until it has shrunk. */
function useTrailing(isExpanded: boolean) {
  const [trailing, setTrailing] = useState(isExpanded);
  useEffect(() => {
    if (isExpanded) return afterPaint(() => setTrailing(true));
    const timer = setTimeout(setTrailing, CLOSE_LIMIT_MS, false);
    return () => clearTimeout(timer);
  }, [isExpanded]);
  return prefersReducedMotion() ? isExpanded : trailing;
}

/** A collapsible card. Closed content leaves the page. */
export function Accordion(props: AccordionProps) {
  const { title, children, actions, titleHeadingLevel, defaultExpanded = false } = props;
  const [ownExpanded, setOwnExpanded] = useState(defaultExpanded);
  const isExpanded = props.expanded ?? ownExpanded;
  const wasExpanded = useTrailing(isExpanded);
  const Title = titleHeadingLevel === undefined ? "div" : titleHeadingLevel === 2 ? "h2" : "h3";

  function toggle() {
    setOwnExpanded(!isExpanded);
    props.onExpandedChange?.(!isExpanded);
  }

  return (
    <div className={classNames(styles.box, isExpanded && styles.open, props.className)}>
      <div className={styles.header}>
        <Title className={styles.title}>
          <button
            type="button"
            aria-expanded={isExpanded}
            disabled={props.disabled}
            className={styles.toggle}
            onClick={toggle}
          >
            <span>{title}</span>
            <ChevronDown aria-hidden className={styles.chevron} />
          </button>
        </Title>
        {actions}
      </div>
      {(isExpanded || wasExpanded) && (
        <div
          aria-hidden={!isExpanded || undefined}
          inert={!isExpanded}
          className={classNames(styles.row, isExpanded && wasExpanded && styles.grown)}
        >
          <div className={styles.clip}>
            <div className={styles.content}>{children}</div>
          </div>
        </div>
      )}
    </div>
  );
}
