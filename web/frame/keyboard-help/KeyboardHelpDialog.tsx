import { useId, useState } from "react";
import { hasDesktopFeatures } from "@/bridge/desktopFeatures";
import { Keycap } from "@/frame/controls/Keycap";
import { Dialog } from "@/frame/dialog/Dialog";
import { useRestoreFocus } from "@/frame/focus/useRestoreFocus";
import { useTranslation } from "@/frame/translations/i18n";
import styles from "./KeyboardHelpDialog.module.css";
import { keyboardShortcutGroups, type ShortcutGroup } from "./keyboardShortcutGroups";

interface KeyboardHelpDialogProps {
  isOpen: boolean;
  onOpenChange(isOpen: boolean): void;
}

export function KeyboardHelpDialog({ isOpen, onOpenChange }: KeyboardHelpDialogProps) {
  const { t } = useTranslation();
  const [groups] = useState(() =>
    keyboardShortcutGroups.filter((group) => group.availability === "all" || hasDesktopFeatures()),
  );
  useRestoreFocus(isOpen);

  return (
    <Dialog
      isOpen={isOpen}
      onClose={() => onOpenChange(false)}
      title={t("keyboardHelp.title")}
      size="lg"
      closeLabel={t("keyboardHelp.close")}
      showCloseShortcut
      focusableBody
    >
      {groups.map((group) => (
        <Group key={group.id} {...group} />
      ))}
    </Dialog>
  );
}

function Group({ id, shortcuts }: ShortcutGroup) {
  const { t } = useTranslation();
  const headingId = useId();
  return (
    <div className={styles.group}>
      <h3 id={headingId}>{t(`keyboardHelp.groups.${id}`)}</h3>
      <ul aria-labelledby={headingId} className={styles.list}>
        {shortcuts.map((shortcut) => {
          const action = t(`keyboardHelp.actions.${shortcut.id}`);
          return (
            <li key={shortcut.id} className={styles.entry}>
              <span className="sr-only">{`${shortcut.keys}. ${action}`}</span>
              <div aria-hidden="true">
                <Keycap>{shortcut.keys}</Keycap>
                <p className={styles.action}>{action}</p>
              </div>
            </li>
          );
        })}
      </ul>
    </div>
  );
}
