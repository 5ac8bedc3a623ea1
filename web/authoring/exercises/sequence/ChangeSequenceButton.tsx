import { List } from "lucide-react";
import { creatorShortcuts, shortcutTooltipText } from "@/authoring/shortcuts/creatorShortcuts";
import { Button } from "@/frame/controls/Button";

export function ChangeSequenceButton({ onClick }: { onClick: () => void }) {
  return (
    <Button
      variant="secondary"
      icon={<List aria-hidden />}
      shortcutTooltip={shortcutTooltipText("Change Sequence", creatorShortcuts.changeSequence)}
      onClick={onClick}
    >
      Change Sequence
    </Button>
  );
}
