import { useNavigate } from "react-router";
import { PageHeader } from "@/frame/header/PageHeader";
import { backShortcutProps, useBackShortcut } from "@/frame/shortcuts/backShortcut";

interface HistoryHeaderProps {
  title: string;
  backLabel: string;
  backTo: string;
}

export function HistoryHeader({ title, backLabel, backTo }: HistoryHeaderProps) {
  const navigate = useNavigate();
  useBackShortcut(() => void navigate(backTo));
  return (
    <PageHeader
      title={title}
      showKeyboardHelp
      backButton={{ label: backLabel, to: backTo, ...backShortcutProps(backLabel) }}
    />
  );
}
