import { useState } from "react";
import { useLocation, useSearchParams } from "react-router";
import { type ChapterAddress, updateExercise } from "@/authoring/api/courseApi";
import { MODULE_NOT_FOUND } from "@/authoring/course/chapterFacts";
import { isOn } from "@/authoring/wizard/wizardView";
import { messageOf } from "@/data/errors/errorMessages";
import type { ExerciseEditorItem } from "@/exercise/editor/editorItem";
import { exerciseBody } from "@/exercise/editor/payloads";
import { announce } from "@/frame/announcer/announce";

/** The change-sequence view, which is a state of the address, and the orders that it has saved. */
export function useExerciseSequence(address: ChapterAddress, refresh: () => Promise<void>) {
  const { chapterId } = address;
  const { state } = useLocation();
  const [query, setQuery] = useSearchParams();
  const [isSaving, setSaving] = useState(false);
  const [savedOrders, setSavedOrders] = useState<Record<string, string[]>>({});
  const leave = () => setQuery({});

  async function save(items: ExerciseEditorItem[]) {
    if (!address.moduleId) return window.alert(MODULE_NOT_FOUND);
    setSaving(true);
    try {
      await Promise.all(
        items.map((item, orderIndex) =>
          updateExercise(address, item.id, exerciseBody({ ...item, orderIndex }, items, chapterId)),
        ),
      );
      setSavedOrders((held) => ({ ...held, [chapterId]: items.map(({ id }) => id) }));
      // The records are handed on for editing, and the save changed their positions and workbooks.
      await refresh();
      announce("Exercise sequence updated");
      leave();
    } catch (error) {
      console.error("Failed to update exercise sequence:", error);
      window.alert(messageOf(error, "Failed to update exercise sequence. Please try again."));
    }
    setSaving(false);
  }

  return {
    isOpen: isOn(query, "changeSequence"),
    open: () => setQuery({ changeSequence: "1" }, { state }),
    leave,
    isSaving,
    save,
    savedOrder: savedOrders[chapterId],
  };
}
