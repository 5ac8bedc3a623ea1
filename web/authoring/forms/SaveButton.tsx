import { type RefObject, useRef } from "react";
import { creatorShortcuts, shortcutTooltipText } from "@/authoring/shortcuts/creatorShortcuts";
import { useCreatorShortcuts } from "@/authoring/shortcuts/useCreatorShortcuts";
import { Button, type ButtonProps } from "@/frame/controls/Button";

interface SaveButtonProps extends Omit<ButtonProps, "ref" | "busy"> {
  isSaving: boolean;
  ref?: RefObject<HTMLButtonElement | null>;
}

/** A form's submit button, which Alt+S presses for as long as it is on screen. */
export function SaveButton({ isSaving, ref, children, ...button }: SaveButtonProps) {
  const ownRef = useRef<HTMLButtonElement>(null);
  const buttonRef = ref ?? ownRef;
  useCreatorShortcuts([
    {
      ...creatorShortcuts.save,
      enabled: !isSaving && !button.disabled,
      handler: () => buttonRef.current?.click(),
    },
  ]);
  return (
    <Button
      ref={buttonRef}
      type="submit"
      busy={isSaving}
      aria-busy={isSaving}
      shortcutTooltip={shortcutTooltipText("Save", creatorShortcuts.save)}
      {...button}
    >
      {isSaving ? "Saving..." : children}
    </Button>
  );
}
