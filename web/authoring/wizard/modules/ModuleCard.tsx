import { Award, Medal, Trophy } from "lucide-react";
import { type KeyboardEvent, memo } from "react";
import { FormRadioGroup } from "@/authoring/forms/FormRadioGroup";
import { FormTextAreaField } from "@/authoring/forms/FormTextAreaField";
import { FormTextField } from "@/authoring/forms/FormTextField";
import layout from "@/authoring/forms/formLayout.module.css";
import { RemoveButton } from "@/authoring/forms/RemoveButton";
import { actOnChord, pressOnChord } from "@/authoring/shortcuts/creatorChord";
import { creatorShortcuts, shortcutTooltipText } from "@/authoring/shortcuts/creatorShortcuts";
import { Alert } from "@/frame/controls/Alert";
import { Card } from "@/frame/controls/Card";
import { DurationField } from "./DurationField";
import styles from "./ModuleCard.module.css";
import { moduleBadgeLevels } from "./moduleValues";
import { subModuleCardId } from "./SubModuleCard";
import { addSubModuleButtonId, SubModuleList } from "./SubModuleList";

const BADGE_PICTURES = { LEVEL_1: Award, LEVEL_2: Medal, LEVEL_3: Trophy };

const BADGE_OPTIONS = moduleBadgeLevels.map((value, index) => {
  const Picture = BADGE_PICTURES[value];
  const label = (
    <span className={styles.badge}>
      <Picture aria-hidden />
      Level {index + 1}
    </span>
  );
  return { value, label };
});

export const moduleHeadingId = (index: number) => `module-${index}-heading`;

interface ModuleCardProps {
  index: number;
  takesSubModules: boolean;
  /** Absent while the module cannot be removed. */
  onRemove?: () => void;
}

export function ModuleCard({ index, takesSubModules, onRemove }: ModuleCardProps) {
  function onKeyDown(event: KeyboardEvent) {
    actOnChord(event, creatorShortcuts.deleteModule, onRemove);
    pressOnChord(event, creatorShortcuts.addSubmodule, `#${addSubModuleButtonId(index)}`);
    pressOnChord(event, creatorShortcuts.deleteSubmodule, `#${subModuleCardId(index, 0)}-remove`);
  }

  return (
    <Card className={layout.stack} onKeyDown={onKeyDown}>
      <div className={layout.spread}>
        <h2 id={moduleHeadingId(index)} tabIndex={-1}>
          Module {index + 1}
        </h2>
        {onRemove && (
          <RemoveButton
            aria-label={`Remove module ${index + 1}`}
            shortcutTooltip={shortcutTooltipText("Remove module", creatorShortcuts.deleteModule)}
            onClick={onRemove}
          />
        )}
      </div>
      <ModuleFields index={index} takesSubModules={takesSubModules} />
    </Card>
  );
}

// A template can bring a thousand sub-modules, which must not be drawn again with the step.
const ModuleFields = memo(({ index, takesSubModules }: Omit<ModuleCardProps, "onRemove">) => {
  const path = `modules.${index}`;
  const badgeHeadingId = `module-${index}-badge`;
  return (
    <>
      <div className={layout.fieldPair}>
        <FormTextField
          name={`${path}.name`}
          label="Module Name"
          placeholder="Enter module name"
          rules={{ required: "Module name is required" }}
        />
        <DurationField name={`${path}.duration`} requiredMessage="Module duration is required" />
      </div>
      <FormTextAreaField name={`${path}.goal`} label="Goal" placeholder="Enter module goal here" />
      <h3 id={badgeHeadingId}>Select Module Badge</h3>
      <FormRadioGroup
        name={`${path}.badge`}
        options={BADGE_OPTIONS}
        aria-labelledby={badgeHeadingId}
      />
      {takesSubModules ? (
        <SubModuleList moduleIndex={index} />
      ) : (
        <Alert variant="info">
          This module contains chapters. Sub-modules cannot be added here.
        </Alert>
      )}
    </>
  );
});
