import { useId } from "react";
import { useFieldArray } from "react-hook-form";
import { focusNewCard } from "@/authoring/forms/fieldFocus";
import { focusSoon } from "@/authoring/forms/removalFocus";

/**
 * A list of the form whose entries are added and removed without a question. The Remove button
 * goes away with its entry, so the focus moves on to the list's add button.
 */
export function useCardList(name: string, blank: () => object, cardId?: (index: number) => string) {
  const { fields, append, remove } = useFieldArray({ name });
  const addButtonId = useId();
  return {
    entries: fields.map(({ id }, index) => ({
      key: id,
      onRemove() {
        remove(index);
        focusSoon(() => document.getElementById(addButtonId));
      },
    })),
    addButton: {
      id: addButtonId,
      onClick() {
        append(blank(), { shouldFocus: false });
        if (cardId) focusNewCard(cardId(fields.length));
      },
    },
  };
}
