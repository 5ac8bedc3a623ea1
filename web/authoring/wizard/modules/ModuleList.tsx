import { AddButton } from "@/authoring/forms/AddButton";
import { EnterExitTransition } from "@/authoring/forms/EnterExitTransition";
import layout from "@/authoring/forms/formLayout.module.css";
import { countOf } from "@/authoring/plural";
import { creatorShortcuts, shortcutTooltipText } from "@/authoring/shortcuts/creatorShortcuts";
import { useCreatorShortcuts } from "@/authoring/shortcuts/useCreatorShortcuts";
import { ModuleCard } from "./ModuleCard";
import { ADD_MODULE_BUTTON_ID, moduleCardId, type useModuleList } from "./useModuleList";

interface ModuleListProps {
  list: ReturnType<typeof useModuleList>;
  takesSubModules: (moduleId: string) => boolean;
  /** Given when one module is edited alone: nothing can be added, and removing it deletes it. */
  onDeleteSingle?: () => void;
}

export function ModuleList({ list, takesSubModules, onDeleteSingle }: ModuleListProps) {
  const { cards, canRemove, add } = list;
  useCreatorShortcuts([
    { ...creatorShortcuts.createModule, enabled: !onDeleteSingle, handler: add },
  ]);
  return (
    <>
      <fieldset aria-label={countOf(cards.length, "module")} className={layout.stack}>
        {cards.map(({ key, id, transition, remove }, index) => (
          <EnterExitTransition key={key} {...transition}>
            <fieldset
              id={moduleCardId(index)}
              aria-label={`Module ${index + 1} of ${cards.length}`}
            >
              <ModuleCard
                index={index}
                takesSubModules={takesSubModules(id)}
                onRemove={onDeleteSingle ?? (canRemove ? remove : undefined)}
              />
            </fieldset>
          </EnterExitTransition>
        ))}
      </fieldset>
      {!onDeleteSingle && (
        <AddButton
          id={ADD_MODULE_BUTTON_ID}
          fullWidth
          aria-label="Add another module"
          shortcutTooltip={shortcutTooltipText("Add Another Module", creatorShortcuts.createModule)}
          onClick={add}
        >
          Add Another Module
        </AddButton>
      )}
    </>
  );
}
