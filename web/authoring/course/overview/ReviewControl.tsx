import { useEffect, useRef } from "react";
import type { CourseReviewStatus } from "@/authoring/reviewStatus";
import { Button } from "@/frame/controls/Button";
import { focusWithTemporaryTabIndex } from "@/frame/focus/moveFocus";
import { useUser } from "@/state/user/UserProvider";
import styles from "./overview.module.css";
import { reviewStep } from "./reviewStep";
import type { CourseActions } from "./useCourseActions";

export function ReviewControl({
  status,
  actions,
}: {
  status: CourseReviewStatus;
  actions: CourseActions;
}) {
  const { action, note } = reviewStep(status, useUser().userState.context.user);
  const noteElement = useRef<HTMLParagraphElement>(null);

  // The note takes the place of the button that was just pressed, and so its focus too.
  useEffect(() => {
    if (note && actions.success && document.activeElement === document.body) {
      focusWithTemporaryTabIndex(noteElement.current);
    }
  }, [note, actions.success]);

  if (action) {
    return (
      <Button size="sm" busy={actions.isBusy} onClick={() => actions.review(action)}>
        {actions.isBusy ? action.busyLabel : action.label}
      </Button>
    );
  }
  return (
    note && (
      <p ref={noteElement} className={styles.reviewNote}>
        {note}
      </p>
    )
  );
}
