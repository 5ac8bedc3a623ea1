import { useFieldArray } from "react-hook-form";
import { AddButton } from "@/authoring/forms/AddButton";
import { focusNewCard } from "@/authoring/forms/fieldFocus";
import { focusIndexAfterRemoval, focusSoon } from "@/authoring/forms/removalFocus";
import { creatorShortcuts, shortcutTooltipText } from "@/authoring/shortcuts/creatorShortcuts";
import { blankSubModule, type ModulesForm } from "./moduleValues";
import { SubModuleCard, subModuleCardId } from "./SubModuleCard";
import styles from "./SubModuleList.module.css";

/** About the height of a card, which stands in for it until it has been laid out. */
const CARD_REM = 22;

export const addSubModuleButtonId = (moduleIndex: number) => `module-${moduleIndex}-add-submodule`;

export function SubModuleList({ moduleIndex }: { moduleIndex: number }) {
  const { fields, append, remove } = useFieldArray<ModulesForm, `modules.${number}.subModules`>({
    name: `modules.${moduleIndex}.subModules`,
  });

  function add() {
    append(blankSubModule(), { shouldFocus: false });
    focusNewCard(subModuleCardId(moduleIndex, fields.length));
  }

  function removeAt(index: number) {
    remove(index);
    const next = focusIndexAfterRemoval(index, fields.length - 1);
    const targetId =
      next === undefined
        ? addSubModuleButtonId(moduleIndex)
        : `${subModuleCardId(moduleIndex, next)}-heading`;
    focusSoon(() => document.getElementById(targetId));
  }

  return (
    <>
      <div
        className={styles.cards}
        style={{ containIntrinsicBlockSize: `auto ${fields.length * CARD_REM}rem` }}
      >
        {fields.map(({ id }, index) => (
          <SubModuleCard
            key={id}
            moduleIndex={moduleIndex}
            index={index}
            onRemove={() => removeAt(index)}
          />
        ))}
      </div>
      <div>
        <AddButton
          id={addSubModuleButtonId(moduleIndex)}
          shortcutTooltip={shortcutTooltipText("Add Sub-Module", creatorShortcuts.addSubmodule)}
          onClick={add}
        >
          Add Sub-Module
        </AddButton>
      </div>
    </>
  );
}
