import { useLocation, useSearchParams } from "react-router";
import type { PayloadChapter } from "@/data/records/coursePayload";
import type { transientQueryParams } from "./wizardView";

/** What the chapter page hands over when it opens one chapter for editing. */
export interface WizardNavigationState {
  chapter?: PayloadChapter;
  returnTo?: string;
}

/** New values by parameter; null removes one. */
type QueryChanges = Partial<Record<(typeof transientQueryParams)[number], string | null>>;

export function useWizardAddress() {
  const [query, setQuery] = useSearchParams();
  const state: WizardNavigationState = useLocation().state ?? {};

  /** Adds a history entry, or with `replace` corrects the current one and keeps its state. */
  function changeQuery(changes: QueryChanges, { replace = false } = {}) {
    const next = new URLSearchParams(query);
    for (const [name, value] of Object.entries(changes)) {
      if (value === null) next.delete(name);
      else next.set(name, value);
    }
    setQuery(next, replace ? { replace, state } : undefined);
  }

  function closeQuestionsEditor(openExercisesTab = false) {
    const chapterIndex = query.get("chapterIndex");
    changeQuery({
      addQuestions: null,
      chapterIndex: null,
      changeSequence: null,
      ...(openExercisesTab && chapterIndex !== null && { exercisesChapter: chapterIndex }),
    });
  }

  return { query, state, changeQuery, closeQuestionsEditor };
}
