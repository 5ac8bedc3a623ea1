import { useEffect, useRef, useState } from "react";
import { focusInTree } from "@/catalog/structure/treeFocus";
import { whenDrawn } from "@/catalog/structure/whenDrawn";
import { afterPaint } from "@/frame/focus/afterPaint";
import {
  clearChapterFocusIntent,
  readChapterFocusIntent,
} from "@/state/course/navigation/focusIntents";

/** Focuses the returned heading, unless the learner chose the chapter in the tree and stays there. */
export function useArrivalFocus(chapterId: string) {
  const heading = useRef<HTMLHeadingElement>(null);
  const [cameFromTree] = useState(() => readChapterFocusIntent(chapterId) !== null);

  useEffect(() => {
    clearChapterFocusIntent();
    if (cameFromTree) return focusInTree({ kind: "chapter", id: chapterId });
    // After the paint, so that this move follows the one that the layout makes on a new page.
    let cancel = afterPaint(() => {
      cancel = whenDrawn(
        () => heading.current,
        1,
        (element) => element.focus(),
      );
    });
    return () => cancel();
  }, [chapterId, cameFromTree]);

  return heading;
}
