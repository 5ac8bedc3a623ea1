import { ArrowLeft } from "lucide-react";
import { useNavigate } from "react-router";
import { IconButton } from "@/frame/controls/IconButton";
import { ShortcutTooltip } from "@/frame/shortcuts/ShortcutTooltip";

export interface HeaderBackButtonProps {
  label?: string;
  shortcutTooltip?: string;
  ariaKeyShortcuts?: string;
  /** Without this the button goes to `to`, or else one step back in the history. */
  onClick?: () => void;
  to?: string;
}

export function HeaderBackButton(props: HeaderBackButtonProps) {
  const { label = "Go back", shortcutTooltip, ariaKeyShortcuts, onClick, to } = props;
  const navigate = useNavigate();

  function goBack() {
    if (onClick) onClick();
    else if (to) void navigate(to);
    else void navigate(-1);
  }

  return (
    <ShortcutTooltip
      content={shortcutTooltip ?? (ariaKeyShortcuts ? `${label} (${ariaKeyShortcuts})` : label)}
      exposeShortcutToScreenReader={Boolean(ariaKeyShortcuts)}
    >
      <IconButton icon={<ArrowLeft />} label={label} variant="ghost" onClick={goBack} />
    </ShortcutTooltip>
  );
}
