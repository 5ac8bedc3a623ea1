import type { KeyboardEvent } from "react";
import { useNavigate } from "react-router";
import { wizardTaskPath } from "@/authoring/paths";
import { actOnChord } from "@/authoring/shortcuts/creatorChord";
import { creatorShortcuts, shortcutTooltipText } from "@/authoring/shortcuts/creatorShortcuts";
import { newUuid } from "@/data/ids/newUuid";
import type { ButtonProps } from "@/frame/controls/Button";

/** The button that creates a chapter in a module or sub-module, and the key handler of its section. */
export function useChapterCreation(courseId: string, subModuleId: string) {
  const navigate = useNavigate();
  const chord = creatorShortcuts.createChapter;
  const create = () =>
    navigate(wizardTaskPath(courseId, { step: "3", chapterId: newUuid(), subModuleId }));

  const button: ButtonProps = {
    variant: "secondary",
    size: "sm",
    shortcutTooltip: shortcutTooltipText("Create Chapter", chord),
    onClick: create,
    children: "+ Create Chapter",
  };
  return { button, onKeyDown: (event: KeyboardEvent) => actOnChord(event, chord, create) };
}
