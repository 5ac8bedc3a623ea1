import { useState } from "react";
import { flushSync } from "react-dom";

const ENTERING_MS = 220;

/** Which of a list's cards are coming in or going out. The last one that stays cannot leave. */
export function useCardTransitions(cardCount: number) {
  const [enteringId, setEnteringId] = useState<string>();
  const [leavingIds, setLeavingIds] = useState<ReadonlySet<string>>(new Set());
  const canRemove = cardCount - leavingIds.size > 1;

  return {
    leavingIds,
    canRemove,
    enter(id: string) {
      setEnteringId(id);
      setTimeout(() => setEnteringId((now) => (now === id ? undefined : now)), ENTERING_MS);
    },
    /** Starts the card's exit; false when that is refused. */
    leave(id: string): boolean {
      if (!canRemove || leavingIds.has(id)) return false;
      setLeavingIds(new Set([...leavingIds, id]));
      return true;
    },
    /** The props of the card's `EnterExitTransition`. */
    transitionOf: (id: string, onGone: () => void) => ({
      animateEnter: id === enteringId,
      exiting: leavingIds.has(id),
      onExitComplete() {
        // A timer ends the exit, and the card must be gone before the next one moves the focus.
        flushSync(() => {
          setLeavingIds((ids) => new Set([...ids].filter((other) => other !== id)));
          onGone();
        });
      },
    }),
  };
}
