import styles from "./StepIndicator.module.css";

const STEP_TEXTS = [
  "Step 1. Add Course Information",
  "Step 2. Create Module & Sub Module",
  "Step 3. Create Chapter",
];

function stateOf(step: number, currentStep: number) {
  if (step < currentStep) return { label: "Completed", className: styles.completed };
  if (step === currentStep) return { label: "In progress", className: styles.current };
  return { label: "Yet to start" };
}

export function StepIndicator({ currentStep }: { currentStep: number }) {
  return (
    <nav aria-label="Course creation steps">
      <ol className={styles.steps}>
        {STEP_TEXTS.map((text, index) => {
          const step = index + 1;
          const { label, className } = stateOf(step, currentStep);
          return (
            <li
              key={text}
              className={className}
              aria-current={step === currentStep ? "step" : undefined}
              aria-label={`Step ${step} of ${STEP_TEXTS.length}: ${text} - ${label}`}
            >
              <p className={styles.text}>{text}</p>
              <p>{label}</p>
            </li>
          );
        })}
      </ol>
    </nav>
  );
}
