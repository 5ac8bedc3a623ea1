import { Button } from "@/frame/controls/Button";
import styles from "./settings.module.css";

interface StepperRowProps {
  label: string;
  value?: number;
  down: { text: string; spoken: string };
  up: { text: string; spoken: string };
  onStep: (direction: 1 | -1) => void;
}

export function StepperRow({ label, value, down, up, onStep }: StepperRowProps) {
  return (
    <div className={styles.row}>
      <span className={styles.label}>{label}</span>
      <Button variant="secondary" aria-label={down.spoken} onClick={() => onStep(-1)}>
        {down.text}
      </Button>
      <span className={styles.value}>{value}</span>
      <Button variant="secondary" aria-label={up.spoken} onClick={() => onStep(1)}>
        {up.text}
      </Button>
    </div>
  );
}
