import { useState } from "react";
import { useRestoreFocus } from "@/frame/focus/useRestoreFocus";

export interface ReviewCommentsContext {
  /** Where the item lies, its parts joined by " › ". */
  breadcrumb: string;
  title: string;
  itemId: string;
}

/** A page's comments panel: `open` shows it for an item, and `panel` is the panel's properties. */
export function useReviewComments() {
  const [isOpen, setOpen] = useState(false);
  const [context, setContext] = useState({ breadcrumb: "", title: "", itemId: "" });
  useRestoreFocus(isOpen);

  function open(item: ReviewCommentsContext) {
    setContext(item);
    setOpen(true);
  }

  return { open, panel: { isOpen, context, onClose: () => setOpen(false) } };
}
