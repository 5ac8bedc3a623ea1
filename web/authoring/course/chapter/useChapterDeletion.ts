import { useState } from "react";
import { useNavigate } from "react-router";
import { type ChapterAddress, deleteChapter } from "@/authoring/api/courseApi";
import { MODULE_NOT_FOUND } from "@/authoring/course/chapterFacts";
import { isSubModule } from "@/authoring/course/courseOutline";
import type { CreatorTreeFocusTarget } from "@/authoring/course/tree/treeNodes";
import { treeFocusState } from "@/authoring/course/tree/useArrivalFocus";
import { useDeletion } from "@/authoring/course/useDeletion";
import { neighbourId } from "@/authoring/forms/removalFocus";
import { courseOverviewPath } from "@/authoring/paths";
import { messageOf } from "@/data/errors/errorMessages";
import type { ModuleRecord } from "@/data/records/course";

/** The chapter before the deleted one, else the one after it, else what held it. */
function focusAfterDeletion(
  { moduleId, chapterId }: ChapterAddress,
  modules: ModuleRecord[],
): CreatorTreeFocusTarget {
  const siblings = modules.find(({ id }) => id === moduleId)?.chapterIds ?? [];
  const neighbour = neighbourId(siblings, chapterId);
  if (neighbour) return { kind: "chapter", id: neighbour };
  return { kind: isSubModule(moduleId, modules) ? "submodule" : "module", id: moduleId };
}

export function useChapterDeletion(address: ChapterAddress, modules: ModuleRecord[]) {
  const navigate = useNavigate();
  const deletion = useDeletion(
    async () => {
      await deleteChapter(address);
      const state = treeFocusState(focusAfterDeletion(address, modules));
      await navigate(courseOverviewPath(address.courseId), { state });
    },
    (error) => {
      console.error("Failed to delete chapter:", error);
      return messageOf(error, "Failed to delete chapter. Please try again.");
    },
  );

  // The page stays while the tree opens another chapter, of which the notice says nothing.
  const [chapterId, setChapterId] = useState(address.chapterId);
  if (chapterId !== address.chapterId) {
    setChapterId(address.chapterId);
    deletion.setStatus(undefined);
  }

  return {
    ...deletion,
    ask: address.moduleId ? deletion.ask : () => deletion.fail(MODULE_NOT_FOUND),
  };
}
