import { Trash2 } from "lucide-react";
import { type CreatorChord, shortcutTooltipText } from "@/authoring/shortcuts/creatorShortcuts";
import { useCreatorShortcuts } from "@/authoring/shortcuts/useCreatorShortcuts";
import { Button } from "@/frame/controls/Button";

interface DeleteButtonProps {
  label: string;
  "aria-label"?: string;
  chord: CreatorChord;
  isDeleting: boolean;
  onClick: () => void;
}

/** Asks to delete what the page shows. Its chord presses it for as long as it is on screen. */
export function DeleteButton({ label, chord, isDeleting, ...button }: DeleteButtonProps) {
  useCreatorShortcuts([{ ...chord, enabled: !isDeleting, handler: button.onClick }]);
  return (
    <Button
      variant="danger"
      size="sm"
      icon={<Trash2 aria-hidden />}
      busy={isDeleting}
      shortcutTooltip={shortcutTooltipText(label, chord)}
      {...button}
    >
      {isDeleting ? "Deleting…" : label}
    </Button>
  );
}
