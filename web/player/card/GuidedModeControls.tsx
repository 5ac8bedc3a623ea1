import { useId } from "react";
import { InfoPopover } from "@/frame/popover/InfoPopover";
import { useTranslation } from "@/frame/translations/i18n";
import styles from "./SystemActionInstructions.module.css";

export function GuidedModeControls({ isOn, onToggle }: { isOn: boolean; onToggle: () => void }) {
  const { t } = useTranslation("exercise");
  const headingId = useId();
  return (
    <>
      <div className={styles.row}>
        <strong>Guided mode</strong>
        <InfoPopover
          heading="How does guided mode help?"
          description="In guided mode, you receive step-by-step voice guidance while performing the task. The system tracks your actions and tells you what to do next."
          triggerAriaLabel="More about guided mode"
          panelClassName={styles.infoPanel}
        />
        <button
          type="button"
          role="switch"
          aria-checked={isOn}
          aria-label={t(`systemAction.guidedModeSwitchLabel${isOn ? "Enabled" : "Disabled"}`)}
          className={styles.switch}
          onClick={onToggle}
        />
      </div>
      {isOn && (
        <section aria-labelledby={headingId} className={styles.list}>
          <h4 id={headingId}>{t("systemAction.guidedShortcutsHeading")}</h4>
          <ul>
            <li>{t("systemAction.shortcutPlayInstruction")}</li>
            <li>{t("systemAction.shortcutSkipInstructionStep")}</li>
            <li>{t("systemAction.shortcutCloseGuidedPanel")}</li>
          </ul>
        </section>
      )}
    </>
  );
}
