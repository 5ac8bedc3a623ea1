import { useRef, useState } from "react";
import type { ItemEditorProps } from "@/authoring/exercises/item/itemEditorProps";
import { cardToggle, stepCardId } from "@/authoring/exercises/itemPaths";
import { focusNewCard } from "@/authoring/forms/fieldFocus";
import { focusIndexAfterRemoval, focusSoon } from "@/authoring/forms/removalFocus";
import type { ActionStep } from "@/data/records/actionStep";
import type { ActionItem } from "@/exercise/editor/editorItem";
import { announce } from "@/frame/announcer/announce";

export type StepDirection = "up" | "down";

/** What the list knows of a step beyond its values. The id moves with the step. */
export interface StepRow {
  uiId: string;
  isExpanded: boolean;
}

/** Cuts or extends the rows to the number of steps; a list that grew shows its last step. */
function rowsFor(count: number, rows: StepRow[], firstNewNumber: number): StepRow[] {
  return Array.from(
    { length: count },
    (_, index) =>
      rows[index] ?? {
        uiId: `step-ui-${firstNewNumber + index - rows.length}`,
        isExpanded: index === count - 1,
      },
  );
}

function moved<Entry>(list: Entry[], from: number, to: number): Entry[] {
  return list.toSpliced(from, 1).toSpliced(to, 0, ...list.slice(from, from + 1));
}

export function useStepList({ item: { steps }, itemIndex, change }: ItemEditorProps<ActionItem>) {
  const listRef = useRef<HTMLUListElement>(null);
  const addButtonRef = useRef<HTMLButtonElement>(null);
  const [{ rows, nextNumber }, setDisplay] = useState({ rows: [] as StepRow[], nextNumber: 0 });
  const setRows = (changed: StepRow[]) => setDisplay({ rows: changed, nextNumber });

  if (rows.length !== steps.length) {
    setDisplay({
      rows: rowsFor(steps.length, rows, nextNumber),
      nextNumber: nextNumber + Math.max(steps.length - rows.length, 0),
    });
  }

  const append = (added: ActionStep[]) => change({ steps: [...steps, ...added] });

  return {
    rows,
    listRef,
    addButtonRef,
    append,
    add() {
      append([{ type: "instruction", text: "" }]);
      announce(`Step ${steps.length + 1} added`);
      focusNewCard(stepCardId(itemIndex, steps.length), 'input[type="radio"]');
    },
    replace: (index: number, step: ActionStep) => change({ steps: steps.with(index, step) }),
    remove(index: number) {
      change({ steps: steps.toSpliced(index, 1) });
      setRows(rows.toSpliced(index, 1));
      announce(`Step ${index + 1} deleted`);
      const next = focusIndexAfterRemoval(index, steps.length - 1);
      focusSoon(() =>
        next === undefined ? addButtonRef.current : cardToggle(stepCardId(itemIndex, next)),
      );
    },
    move(index: number, direction: StepDirection) {
      const target = direction === "up" ? index - 1 : index + 1;
      if (target < 0 || target >= steps.length) return;
      change({ steps: moved(steps, index, target) });
      setRows(moved(rows, index, target));
      announce(`Step ${index + 1} moved ${direction}`);
      const control = `[data-step-ui-id="${rows[index]?.uiId}"][data-step-reorder-control="${direction}"]`;
      requestAnimationFrame(() => listRef.current?.querySelector<HTMLElement>(control)?.focus());
    },
    setExpanded: (uiId: string, isExpanded: boolean) =>
      setRows(rows.map((row) => (row.uiId === uiId ? { uiId, isExpanded } : row))),
  };
}

export type StepList = ReturnType<typeof useStepList>;
