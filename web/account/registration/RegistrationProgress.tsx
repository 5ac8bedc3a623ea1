import shared from "@/account/account.module.css";
import { useCountdown } from "@/account/timing/useCountdown";
import { useTimedPercent } from "@/account/timing/useTimedPercent";
import { ProgressBar } from "@/frame/controls/ProgressBar";

export function RegistrationProgress() {
  const percent = Math.round(useTimedPercent(1.25, 100));
  const [seconds] = useCountdown(8);

  return (
    <div role="status" aria-label="Creating your account" className={shared.stack}>
      <ProgressBar value={percent} label={`Registration progress: ${percent}%`} />
      {/* The bar has the figure too. Here it would be spoken ten times a second. */}
      <strong aria-hidden>{percent}%</strong>
      <p className={shared.note}>
        {seconds > 0
          ? `Creating your account in ${seconds} second${seconds === 1 ? "" : "s"}`
          : "Almost done..."}
      </p>
    </div>
  );
}
