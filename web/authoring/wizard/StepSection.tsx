import type { ReactNode } from "react";
import layout from "@/authoring/forms/formLayout.module.css";
import { StatusBanner } from "@/authoring/forms/StatusBanner";
import type { useSaving } from "@/authoring/forms/useSaving";
import type { WizardStep } from "./wizardView";

interface StepSectionProps {
  step: WizardStep;
  title: string;
  description: string;
  /** The save whose outcome is shown above the form. */
  saving?: Pick<ReturnType<typeof useSaving>, "status" | "setStatus">;
  children: ReactNode;
}

export function StepSection({ step, title, description, saving, children }: StepSectionProps) {
  return (
    <section aria-labelledby={`step${step}-heading`} className={layout.stack}>
      <div>
        <h2 id={`step${step}-heading`}>{title}</h2>
        <p id={`step${step}-description`} className={layout.note}>
          {description}
        </p>
      </div>
      {saving?.status && (
        <StatusBanner {...saving.status} onDismiss={() => saving.setStatus(undefined)} />
      )}
      {children}
    </section>
  );
}
