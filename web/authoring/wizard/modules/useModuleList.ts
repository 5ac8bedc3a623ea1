import { type UseFormReturn, useFieldArray } from "react-hook-form";
import { focusNewCard } from "@/authoring/forms/fieldFocus";
import { focusIndexAfterRemoval, focusSoon } from "@/authoring/forms/removalFocus";
import { useCardTransitions } from "@/authoring/forms/useCardTransitions";
import { announce } from "@/frame/announcer/announce";
import { moduleHeadingId } from "./ModuleCard";
import { blankModule, type ModuleFormValue, type ModulesForm } from "./moduleValues";

export const ADD_MODULE_BUTTON_ID = "add-another-module";
export const moduleCardId = (index: number) => `module-${index}`;

/** The form's list of modules, with what is said and focused as it changes. */
export function useModuleList({ control, getValues }: UseFormReturn<ModulesForm>) {
  const { fields, append, remove } = useFieldArray({ control, name: "modules", keyName: "key" });
  const { canRemove, leavingIds, enter, leave, transitionOf } = useCardTransitions(fields.length);

  function add() {
    const module = blankModule();
    append(module, { shouldFocus: false });
    enter(module.id);
    announce(`Module ${fields.length + 1} added`);
    focusNewCard(moduleCardId(fields.length));
  }

  function takeOut(id: string) {
    const ids = getValues("modules").map((module) => module.id);
    remove(ids.indexOf(id));
    const next = focusIndexAfterRemoval(ids.indexOf(id), ids.length - 1);
    const targetId = next === undefined ? ADD_MODULE_BUTTON_ID : moduleHeadingId(next);
    focusSoon(() => document.getElementById(targetId));
  }

  /** Puts the modules at `position`, which is the list's end or its last module's place. */
  function insert(modules: ModuleFormValue[], position: number) {
    if (position < getValues("modules").length) remove(position);
    append(modules, { shouldFocus: false });
  }

  const cards = fields.map(({ key, id }, index) => ({
    key,
    id,
    transition: transitionOf(id, () => takeOut(id)),
    remove() {
      if (leave(id)) announce(`Module ${index + 1} removed`);
    },
  }));

  return { cards, canRemove, leavingIds, add, insert };
}
