import { ArrowDown, ArrowUp } from "lucide-react";
import layout from "@/authoring/forms/formLayout.module.css";
import { RemoveButton } from "@/authoring/forms/RemoveButton";
import type { ActionStep } from "@/data/records/actionStep";
import { IconButton } from "@/frame/controls/IconButton";
import { Accordion } from "@/resources/Accordion";
import styles from "./StepCard.module.css";
import { StepFields } from "./StepFields";
import type { StepDirection, StepList, StepRow } from "./useStepList";

interface StepCardProps {
  list: StepList;
  row: StepRow;
  index: number;
  step: ActionStep;
  path: string;
}

/** At the end of the list it is only marked as disabled, so that it can keep the focus. */
function MoveButton({ list, row, index, direction }: StepCardProps & { direction: StepDirection }) {
  const isAtEnd = index === (direction === "up" ? 0 : list.rows.length - 1);
  return (
    <IconButton
      variant="outlined"
      icon={direction === "up" ? <ArrowUp /> : <ArrowDown />}
      label={`Move step ${index + 1} ${direction}`}
      className={styles.move}
      aria-disabled={isAtEnd || undefined}
      tabIndex={isAtEnd ? -1 : undefined}
      data-step-ui-id={row.uiId}
      data-step-reorder-control={direction}
      onClick={() => list.move(index, direction)}
    />
  );
}

export function StepCard(props: StepCardProps) {
  const { list, row, index, step, path } = props;
  return (
    <Accordion
      title={`Step ${index + 1}`}
      expanded={row.isExpanded}
      onExpandedChange={(isExpanded) => list.setExpanded(row.uiId, isExpanded)}
      actions={
        <div className={layout.row}>
          <MoveButton {...props} direction="up" />
          <MoveButton {...props} direction="down" />
          <RemoveButton aria-label={`Delete step ${index + 1}`} onClick={() => list.remove(index)}>
            Delete Step
          </RemoveButton>
        </div>
      }
    >
      {/* Radio buttons that swap their group names would untick each other, so they start anew. */}
      <StepFields
        key={path}
        path={path}
        step={step}
        onChange={(changed) => list.replace(index, changed)}
      />
    </Accordion>
  );
}
