import { useLocation, useSearchParams } from "react-router";
import { RecordingControl } from "@/authoring/exercises/action/recording/RecordingControl";
import { RecordingInstructions } from "@/authoring/exercises/action/recording/RecordingInstructions";
import type { ItemEditorProps } from "@/authoring/exercises/item/itemEditorProps";
import { stepCardId } from "@/authoring/exercises/itemPaths";
import { ChangeSequenceButton } from "@/authoring/exercises/sequence/ChangeSequenceButton";
import { AddButton } from "@/authoring/forms/AddButton";
import layout from "@/authoring/forms/formLayout.module.css";
import { countOf } from "@/authoring/plural";
import { actOnChord } from "@/authoring/shortcuts/creatorChord";
import { creatorShortcuts } from "@/authoring/shortcuts/creatorShortcuts";
import { STEP_SEQUENCE_SCOPE } from "@/authoring/shortcuts/editorChords";
import type { ActionItem } from "@/exercise/editor/editorItem";
import { StepCard } from "./StepCard";
import { useStepList } from "./useStepList";

function useStepSequenceOpener(stepsPath: string) {
  const [query, setQuery] = useSearchParams();
  const { state } = useLocation();
  return () => setQuery({ ...Object.fromEntries(query), stepSequence: "1", stepsPath }, { state });
}

export function ActionStepsEditor(props: ItemEditorProps<ActionItem>) {
  const { steps } = props.item;
  const stepsPath = `${props.path}.steps`;
  const list = useStepList(props);
  const openSequence = useStepSequenceOpener(stepsPath);
  const changeSequence = steps.length > 1 ? openSequence : undefined;
  const count = countOf(steps.length, "step");

  return (
    // biome-ignore lint/a11y/noStaticElementInteractions: hears a chord from the controls inside
    <div
      {...{ [STEP_SEQUENCE_SCOPE]: "" }}
      className={layout.section}
      onKeyDown={(event) => actOnChord(event, creatorShortcuts.changeSequence, changeSequence)}
    >
      <RecordingInstructions />
      <RecordingControl onSteps={list.append} />
      <p aria-live="polite" aria-atomic="true" className="sr-only">
        {count}
      </p>
      {steps.length === 0 && (
        <p className={layout.note}>No steps yet. Use the button below to add one.</p>
      )}
      <ul ref={list.listRef} aria-label={`Steps list, ${count}`} className={layout.list}>
        {list.rows.map((row, index) => (
          <li key={row.uiId} id={stepCardId(props.itemIndex, index)} data-step-ui-id={row.uiId}>
            <StepCard
              {...{ list, row, index }}
              step={steps[index] ?? ""}
              path={`${stepsPath}.${index}`}
            />
          </li>
        ))}
      </ul>
      <div className={layout.row}>
        <AddButton ref={list.addButtonRef} onClick={list.add}>
          Add Next Step
        </AddButton>
        {changeSequence && <ChangeSequenceButton onClick={changeSequence} />}
      </div>
    </div>
  );
}
