import { Play } from "lucide-react";
import layout from "@/authoring/forms/formLayout.module.css";
import type { ActionStep } from "@/data/records/actionStep";
import { Button, type ButtonProps } from "@/frame/controls/Button";
import { FieldError } from "@/frame/forms/FieldError";
import styles from "./recording.module.css";
import { type RecorderPhase, useActionRecorder } from "./useActionRecorder";

/** One button in every phase, so that the focus stays on it from start to finish. */
export function RecordingControl({ onSteps }: { onSteps: (steps: ActionStep[]) => void }) {
  const { phase, error, startRecording, stopRecording } = useActionRecorder(onSteps);
  const looks: Record<RecorderPhase, ButtonProps> = {
    idle: { children: "Start Recording", icon: <Play aria-hidden />, onClick: startRecording },
    recording: {
      children: "Stop Recording",
      variant: "danger",
      icon: <span aria-hidden="true" className={styles.dot} />,
      onClick: stopRecording,
    },
    generating: { children: "Please wait, steps are generating...", variant: "ghost", busy: true },
  };
  return (
    <div className={layout.row}>
      <Button {...looks[phase]} />
      <FieldError silent>{error}</FieldError>
    </div>
  );
}
