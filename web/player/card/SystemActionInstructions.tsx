import { stepsOf } from "@/exercise/answers/stepRows";
import { Button } from "@/frame/controls/Button";
import { useTranslation } from "@/frame/translations/i18n";
import type { QuestionScreen } from "@/player/question/useQuestionScreen";
import { GuidedModeControls } from "./GuidedModeControls";
import { StepInstructions } from "./StepInstructions";
import styles from "./SystemActionInstructions.module.css";
import { isPlaceholderStep } from "./stepDisplayText";

export function SystemActionInstructions({ screen }: { screen: QuestionScreen }) {
  const { t } = useTranslation("exercise");
  const { question, practice, guidedModeEnabled } = screen;
  const offersGuidance =
    question.mode === "learn" && !stepsOf(question.exercise).every(isPlaceholderStep);

  return (
    <div className={styles.box}>
      {offersGuidance && (
        <>
          <StepInstructions exercise={question.exercise} />
          <GuidedModeControls isOn={guidedModeEnabled} onToggle={screen.toggleGuidedMode} />
        </>
      )}
      {question.showStartAttempt && <StartAttempt screen={screen} />}
      {question.showOpenFiles && (
        <Button
          variant="secondary"
          shortcutTooltip="Open Files (Alt + Shift + Enter)"
          onClick={practice.handleOpenFiles}
        >
          {t("systemAction.openFiles")}
        </Button>
      )}
    </div>
  );
}

function StartAttempt({ screen }: { screen: QuestionScreen }) {
  const { t } = useTranslation("exercise");
  const { hasEnvironmentFile, hasTargetFile, canStartAttempt } = screen.question;
  return (
    <>
      <p className={styles.note}>
        {t(`systemAction.startAttempt${hasEnvironmentFile ? "With" : "Without"}EnvironmentFile`)}
      </p>
      {hasTargetFile && (
        <p className={styles.note}>
          <strong>Note:</strong> After making the corrections to the environment file, kindly press{" "}
          <strong>Ctrl + S</strong> to save the changes and close the file before submitting your
          answer.
        </p>
      )}
      <Button
        aria-label={screen.guidedModeEnabled ? "Start attempt in guided mode" : "Start attempt"}
        shortcutTooltip="Start attempt (Alt + Enter)"
        disabled={!canStartAttempt}
        onClick={screen.practice.handleStartAttempt}
      >
        Start Attempt
      </Button>
    </>
  );
}
