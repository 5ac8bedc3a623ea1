import { Download, X } from "lucide-react";
import { useEffect, useEffectEvent, useRef, useState } from "react";
import type { Update } from "@/bridge/updater";
import { announce } from "@/frame/announcer/announce";
import { Button } from "@/frame/controls/Button";
import { IconButton } from "@/frame/controls/IconButton";
import { focusNow } from "@/frame/focus/moveFocus";
import styles from "./UpdateNotification.module.css";
import { installUpdate, useUpdateCheck } from "./useUpdateCheck";

const DISMISS_LABEL = "Dismiss update notification";

/** Offers a newer version, until the learner dismisses that version. */
export function UpdateNotification() {
  const { updateInfo, isChecking } = useUpdateCheck();
  const [dismissedVersion, setDismissedVersion] = useState<string>();
  if (!updateInfo || updateInfo.version === dismissedVersion) return null;
  return (
    <UpdateCard
      update={updateInfo}
      isChecking={isChecking}
      onDismissed={() => setDismissedVersion(updateInfo.version)}
    />
  );
}

function UpdateCard(props: { update: Update; isChecking: boolean; onDismissed: () => void }) {
  const { version, body } = props.update;
  const card = useRef<HTMLDivElement>(null);
  const interrupted = useRef<Element>(null);

  function dismiss() {
    const hasFocus = card.current?.contains(document.activeElement);
    if (hasFocus && interrupted.current instanceof HTMLElement) focusNow(interrupted.current);
    props.onDismissed();
    announce("Update notification dismissed. You can check for updates later.");
  }
  const onKeyDown = useEffectEvent((event: KeyboardEvent) => event.key === "Escape" && dismiss());

  useEffect(() => {
    announce(
      `Update available. Version ${version} is ready to install. Press Tab to navigate to the install button.`,
    );
  }, [version]);

  useEffect(() => {
    const frame = requestAnimationFrame(() => {
      interrupted.current = document.activeElement;
      focusNow(card.current);
    });
    const listener = (event: KeyboardEvent) => onKeyDown(event);
    document.addEventListener("keydown", listener);
    return () => {
      cancelAnimationFrame(frame);
      document.removeEventListener("keydown", listener);
    };
  }, []);

  return (
    <div
      ref={card}
      role="dialog"
      aria-modal="false"
      aria-labelledby="update-notification-title"
      aria-describedby="update-notification-description"
      tabIndex={-1}
      className={styles.card}
    >
      <h2 id="update-notification-title">Update Available</h2>
      <p id="update-notification-description">Version {version} is ready to install.</p>
      <div className={styles.actions}>
        <InstallButton update={props.update} isChecking={props.isChecking} />
        <Button variant="secondary" aria-label={DISMISS_LABEL} onClick={dismiss}>
          Later
        </Button>
      </div>
      {body && (
        // biome-ignore lint/a11y/noNoninteractiveTabindex: long notes must scroll by keyboard
        <section aria-label="Release notes" tabIndex={0} className={styles.notes}>
          {body}
        </section>
      )}
      <IconButton
        icon={<X />}
        label={DISMISS_LABEL}
        variant="transparent"
        className={styles.close}
        onClick={dismiss}
      />
    </div>
  );
}

function InstallButton({ update, isChecking }: { update: Update; isChecking: boolean }) {
  const [isInstalling, setInstalling] = useState(false);

  async function install() {
    setInstalling(true);
    announce("Installing update. Please wait...");
    try {
      await installUpdate(update);
      announce("Update installed successfully. The application will restart.");
    } catch (error) {
      console.error("Failed to install update:", error, "Platform URLs:", update.rawJson.platforms);
      announce("Failed to install update. Please try again.", "assertive");
      setInstalling(false);
    }
  }

  const idleLabel = isChecking ? "Checking..." : "Install Update";
  return (
    <>
      <Button
        icon={<Download aria-hidden="true" />}
        busy={isInstalling || isChecking}
        aria-describedby="update-notification-install-hint"
        onClick={install}
      >
        {isInstalling ? "Installing..." : idleLabel}
      </Button>
      <span id="update-notification-install-hint" hidden>
        Press Enter to install the update. The application will restart after installation.
      </span>
    </>
  );
}
