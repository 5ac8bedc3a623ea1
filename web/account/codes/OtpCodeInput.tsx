import { type SubmitEvent, useEffect } from "react";
import shared from "@/account/account.module.css";
import { Alert } from "@/frame/controls/Alert";
import { Button } from "@/frame/controls/Button";
import { classNames } from "@/frame/styles/classNames";
import { useTranslation } from "@/frame/translations/i18n";
import styles from "./OtpCodeInput.module.css";
import { useDigitBoxes } from "./useDigitBoxes";

interface OtpCodeInputProps {
  onSubmit(code: string): void;
  onResend(): void;
  /** The seconds until another code may be asked for. */
  resendTimer: number;
  isLoading?: boolean;
  /** Each new one clears the boxes and returns to the first. */
  error?: string;
  submitLabel?: string;
  resendLabel?: string;
}

function minutesAndSeconds(seconds: number): string {
  const parts = [Math.floor(seconds / 60), seconds % 60];
  return parts.map((part) => String(part).padStart(2, "0")).join(":");
}

export function OtpCodeInput(props: OtpCodeInputProps) {
  const { resendTimer, isLoading, error } = props;
  const { submitLabel = "Submit Code", resendLabel = "Resend Code" } = props;
  const { t } = useTranslation("login");
  const { boxes, code, startOver } = useDigitBoxes();

  useEffect(() => startOver(), [startOver]);
  useEffect(() => {
    if (error) startOver();
  }, [error, startOver]);

  function submit(event: SubmitEvent) {
    event.preventDefault();
    if (code && !isLoading) props.onSubmit(code);
  }

  function resend() {
    startOver();
    props.onResend();
  }

  return (
    <form noValidate className={shared.stack} onSubmit={submit}>
      {error && <Alert>{error}</Alert>}
      <div className={styles.boxes}>
        {boxes.map((box) => (
          <input
            key={box["aria-label"]}
            {...box}
            type="text"
            inputMode="numeric"
            pattern="[0-9]"
            autoComplete="off"
            className={classNames("input-base", styles.box, box.value && styles.filled)}
          />
        ))}
      </div>
      <Button type="submit" size="lg" fullWidth disabled={!code} busy={isLoading}>
        {isLoading ? "Verifying..." : submitLabel}
      </Button>
      <p className={shared.aside}>
        {resendTimer > 0 ? (
          `Resend code enabled in ${minutesAndSeconds(resendTimer)}`
        ) : (
          <Button variant="link" aria-label={t("otpResendAria")} busy={isLoading} onClick={resend}>
            {isLoading ? "Sending..." : resendLabel}
          </Button>
        )}
      </p>
    </form>
  );
}
