import { type ReactNode, useEffect, useEffectEvent } from "react";
import { classNames } from "@/frame/styles/classNames";
import { prefersReducedMotion } from "@/frame/styles/prefersReducedMotion";
import styles from "./EnterExitTransition.module.css";

const EXIT_MS = 200;

interface EnterExitTransitionProps {
  animateEnter?: boolean;
  exiting?: boolean;
  /** Runs once for each exit; this is where the card is taken out of its list. */
  onExitComplete?: () => void;
  className?: string;
  children: ReactNode;
}

export function EnterExitTransition(props: EnterExitTransitionProps) {
  const { animateEnter, exiting, className, children } = props;
  const completeExit = useEffectEvent(() => props.onExitComplete?.());

  useEffect(() => {
    if (!exiting) return;
    const timer = setTimeout(completeExit, prefersReducedMotion() ? 0 : EXIT_MS);
    return () => clearTimeout(timer);
  }, [exiting]);

  return (
    <div
      aria-hidden={exiting || undefined}
      className={classNames(exiting ? styles.exiting : animateEnter && styles.entering, className)}
    >
      {children}
    </div>
  );
}
