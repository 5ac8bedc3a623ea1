import { Check, X } from "lucide-react";
import { type KeyboardEvent, useEffect, useRef } from "react";
import { IconButton } from "@/frame/controls/IconButton";
import { afterPaint } from "@/frame/focus/afterPaint";
import { focusNow } from "@/frame/focus/moveFocus";
import { dismissToast, showToast } from "@/frame/toast/showToast";
import { useTranslation } from "@/frame/translations/i18n";
import { restoreQuestionFocus } from "@/player/question/questionFocus";
import styles from "./QuestionSkippedToast.module.css";

const TOAST_ID = "learner-question-skipped";
const LIFETIME_MS = 10_000;

let showings = 0;

export function showQuestionSkippedToast(): void {
  showToast("custom", <QuestionSkippedToast focusGeneration={++showings} />, {
    id: TOAST_ID,
    position: "top-right",
    duration: Infinity,
  });
}

function dismiss(): void {
  dismissToast(TOAST_ID);
  restoreQuestionFocus();
}

function QuestionSkippedToast({ focusGeneration }: { focusGeneration: number }) {
  const { t } = useTranslation("exercise");
  const card = useRef<HTMLDivElement>(null);
  const dismissButton = useRef<HTMLButtonElement>(null);

  // Every showing takes the focus anew.
  useEffect(() => {
    // One frame after the next question's card has taken it.
    return afterPaint(() => requestAnimationFrame(() => focusNow(card.current)));
  }, [focusGeneration]);

  useEffect(() => {
    function onEscape(event: globalThis.KeyboardEvent) {
      if (event.key !== "Escape") return;
      event.preventDefault();
      dismiss();
    }
    function expire() {
      // A learner who has gone on to type an answer must not be pulled out of it.
      if (card.current?.contains(document.activeElement)) dismiss();
      else dismissToast(TOAST_ID);
    }
    const timer = setTimeout(expire, LIFETIME_MS);
    document.addEventListener("keydown", onEscape, true);
    return () => {
      clearTimeout(timer);
      document.removeEventListener("keydown", onEscape, true);
    };
  }, []);

  function keepTabInside(event: KeyboardEvent) {
    if (event.key !== "Tab") return;
    event.preventDefault();
    focusNow(event.target === card.current ? dismissButton.current : card.current);
  }

  return (
    <div
      ref={card}
      role="status"
      aria-live="polite"
      tabIndex={-1}
      className={styles.card}
      onKeyDown={keepTabInside}
    >
      <span aria-hidden className={styles.disc}>
        <Check />
      </span>
      <p>{t("dynamicAnswer.alwaysPassSkippedQuestions")}</p>
      <IconButton
        ref={dismissButton}
        icon={<X />}
        label="Dismiss notification"
        size="xs"
        variant="transparent"
        onClick={dismiss}
      />
    </div>
  );
}
