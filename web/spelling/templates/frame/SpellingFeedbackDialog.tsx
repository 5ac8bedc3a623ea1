import { type ReactNode, useId } from "react";
import { Button } from "@/frame/controls/Button";
import { Dialog } from "@/frame/dialog/Dialog";
import layout from "@/spelling/controls/layout.module.css";
import { useSpellingKeys } from "@/spelling/controls/useSpellingKeys";
import cross from "@/spelling/pictures/cross.svg";
import tick from "@/spelling/pictures/tick.svg";
import styles from "./QuestionFrame.module.css";
import type { Feedback } from "./useSpellingQuestion";

const ACTIONS = {
  Continue: { key: "ArrowRight", spoken: "Continue, press ALT right arrow" },
  "Try Again": { key: "a", spoken: "Try Again, press Alt+A" },
};

interface SpellingFeedbackDialogProps {
  feedback: Feedback;
  /** In place of the entry's own. */
  text?: string;
  onAction: () => void;
  children?: ReactNode;
}

/** Can be left only by its one button. */
export function SpellingFeedbackDialog({
  feedback,
  text,
  onAction,
  children,
}: SpellingFeedbackDialogProps) {
  const { entry, verdict, action } = feedback;
  const { key, spoken } = ACTIONS[action];
  const id = useId();
  useSpellingKeys([{ key, handler: onAction }]);

  return (
    <Dialog
      isOpen
      aria-label="feedback dialog box,"
      aria-describedby={`${id}-title ${id}`}
      titleId={`${id}-title`}
      title={
        <span className={styles.verdict} data-wrong={verdict === "wrong"}>
          <img src={verdict === "wrong" ? cross : tick} alt="" />
          {entry.title}
        </span>
      }
      actions={
        <Button aria-label={spoken} onClick={onAction}>
          {action}
        </Button>
      }
    >
      <div id={id} className={layout.stack}>
        <p>{text ?? entry.itext}</p>
        {children}
      </div>
    </Dialog>
  );
}
