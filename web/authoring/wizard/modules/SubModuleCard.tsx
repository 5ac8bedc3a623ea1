import { FormTextAreaField } from "@/authoring/forms/FormTextAreaField";
import { FormTextField } from "@/authoring/forms/FormTextField";
import layout from "@/authoring/forms/formLayout.module.css";
import { RemoveButton } from "@/authoring/forms/RemoveButton";
import { actOnChord } from "@/authoring/shortcuts/creatorChord";
import { creatorShortcuts, shortcutTooltipText } from "@/authoring/shortcuts/creatorShortcuts";
import { Card } from "@/frame/controls/Card";
import { DurationField } from "./DurationField";
import { subModuleLetter } from "./moduleStructure";

export const subModuleCardId = (moduleIndex: number, index: number) =>
  `module-${moduleIndex}-submodule-${index}`;

interface SubModuleCardProps {
  moduleIndex: number;
  index: number;
  onRemove: () => void;
}

export function SubModuleCard({ moduleIndex, index, onRemove }: SubModuleCardProps) {
  const id = subModuleCardId(moduleIndex, index);
  const path = `modules.${moduleIndex}.subModules.${index}`;
  const letter = subModuleLetter(index);
  return (
    <Card
      id={id}
      className={layout.inset}
      onKeyDown={(event) => actOnChord(event, creatorShortcuts.deleteSubmodule, onRemove)}
    >
      <div className={layout.spread}>
        <h4 id={`${id}-heading`} tabIndex={-1}>
          {`Sub-Module ${moduleIndex + 1}${letter}`}
        </h4>
        <RemoveButton
          id={`${id}-remove`}
          aria-label={`Remove sub-module ${letter} from module ${moduleIndex + 1}`}
          shortcutTooltip={shortcutTooltipText(
            "Remove sub-module",
            creatorShortcuts.deleteSubmodule,
          )}
          onClick={onRemove}
        />
      </div>
      <div className={layout.fieldPair}>
        <FormTextField
          name={`${path}.name`}
          label="Sub Module Name"
          placeholder="Enter sub module name"
          rules={{ required: "Sub-module name is required" }}
        />
        <DurationField
          name={`${path}.duration`}
          requiredMessage="Sub-module duration is required"
        />
      </div>
      <FormTextAreaField
        name={`${path}.learningObjectives`}
        label="Goal"
        placeholder="Enter sub-module goal here"
      />
    </Card>
  );
}
