import { ArrowLeft } from "lucide-react";
import { useEffect, useRef, useState } from "react";
import layout from "@/authoring/forms/formLayout.module.css";
import { creatorShortcuts, shortcutTooltipText } from "@/authoring/shortcuts/creatorShortcuts";
import { useCreatorShortcuts } from "@/authoring/shortcuts/useCreatorShortcuts";
import { announce } from "@/frame/announcer/announce";
import { Alert } from "@/frame/controls/Alert";
import { Button } from "@/frame/controls/Button";
import { IconButton } from "@/frame/controls/IconButton";
import { focusNow } from "@/frame/focus/moveFocus";
import { BACK_SHORTCUT, useBackShortcut } from "@/frame/shortcuts/backShortcut";
import { INSTRUCTIONS_ID, type SequenceEntry, SequenceRow, sequenceInputId } from "./SequenceRow";
import { countInNeed, inSequence, sequenceProblems } from "./sequenceNumbers";

interface ChangeSequenceViewProps<Value> {
  values: Value[];
  describe: (value: Value, index: number) => SequenceEntry;
  noun: "question" | "step";
  onBack: () => void;
  onConfirm: (reordered: Value[]) => unknown;
  isSaving?: boolean;
}

const HEADING_ID = "change-sequence-heading";

/** Reordering without dragging: every entry is given the number of its new place. */
export function ChangeSequenceView<Value>(props: ChangeSequenceViewProps<Value>) {
  const { values, noun, onBack, isSaving = false } = props;
  const count = values.length;
  const [texts, setTexts] = useState(() => values.map((_, index) => String(index + 1)));
  const [wasRefused, setRefused] = useState(false);
  const problems = sequenceProblems(texts, noun);
  const problemCount = problems.filter(Boolean).length;
  const showsProblems = wasRefused && problemCount > 0;
  const heading = useRef<HTMLHeadingElement>(null);

  useEffect(() => {
    focusNow(heading.current);
    announce(
      `Change Sequence. ${count} ${noun}s. Assign a unique number from 1 to ${count} to each ${noun}, then activate Confirm Sequence.`,
    );
  }, [count, noun]);

  function confirm() {
    if (problemCount === 0) return props.onConfirm(inSequence(values, texts));
    setRefused(true);
    announce(
      `Cannot confirm sequence. ${countInNeed(problemCount, noun)} a valid, unique number between 1 and ${count}.`,
    );
    document.getElementById(sequenceInputId(problems.findIndex(Boolean)))?.focus();
  }

  useCreatorShortcuts([
    { ...creatorShortcuts.confirmSequence, enabled: !isSaving, handler: confirm },
  ]);
  useBackShortcut(onBack, { enabled: !isSaving, allowInEditable: false });

  return (
    <section aria-labelledby={HEADING_ID} className={layout.stack}>
      <div className={layout.spread}>
        <div className={layout.row}>
          <IconButton
            variant="outlined"
            icon={<ArrowLeft />}
            label="Go back without changing the sequence"
            aria-keyshortcuts={BACK_SHORTCUT}
            aria-disabled={isSaving || undefined}
            onClick={isSaving ? undefined : onBack}
          />
          <h2 ref={heading} id={HEADING_ID} tabIndex={-1}>
            Change Sequence
          </h2>
        </div>
        <Button
          variant={problemCount === 0 ? "primary" : "secondary"}
          busy={isSaving}
          aria-describedby={INSTRUCTIONS_ID}
          shortcutTooltip={shortcutTooltipText(
            "Confirm Sequence",
            creatorShortcuts.confirmSequence,
          )}
          onClick={confirm}
        >
          {isSaving ? "Saving..." : "Confirm Sequence"}
        </Button>
      </div>
      <p id={INSTRUCTIONS_ID} className={layout.note}>
        {noun === "step" ? "Steps" : "Questions"} will now appear without numbers. To arrange them
        in the order you want, assign numbers to the {noun}s. The numbers determine the sequence.
        Each {noun} needs a unique number between 1 and {count}.
      </p>
      {showsProblems && (
        <Alert>
          {countInNeed(problemCount, noun)} a valid, unique sequence number. Fix the highlighted
          fields below.
        </Alert>
      )}
      <ul aria-label={`${count} ${noun}s to reorder`} className={layout.list}>
        {values.map(props.describe).map((entry, index) => (
          <SequenceRow
            key={entry.id}
            {...{ entry, index, count, noun, isSaving }}
            text={texts[index] ?? ""}
            problem={wasRefused ? problems[index] : undefined}
            onChange={(text) => setTexts(texts.with(index, text))}
          />
        ))}
      </ul>
      <p aria-live="polite" aria-atomic="true" className="sr-only">
        {showsProblems && `${countInNeed(problemCount, "sequence number")} fixing.`}
      </p>
    </section>
  );
}
