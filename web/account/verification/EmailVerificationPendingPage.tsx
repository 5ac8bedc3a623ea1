import { Mail } from "lucide-react";
import { useState } from "react";
import { Navigate, useNavigate } from "react-router";
import shared from "@/account/account.module.css";
import { useHandedState } from "@/account/useHandedState";
import { messageOf } from "@/data/errors/errorMessages";
import { makeRequest } from "@/data/server/makeRequest";
import { announce } from "@/frame/announcer/announce";
import { Alert } from "@/frame/controls/Alert";
import { Button } from "@/frame/controls/Button";
import { FieldHint } from "@/frame/forms/FieldHint";
import { EmailCard } from "./EmailCard";

interface Outcome {
  kind: "success" | "error";
  text: string;
}

async function resendLink(email: string): Promise<Outcome> {
  try {
    await makeRequest({ url: "/auth/resend-verification", method: "POST", data: { email } });
    return { kind: "success", text: "Verification email sent successfully!" };
  } catch (error) {
    const text = messageOf(error, "Failed to resend verification email. Please try again.");
    return { kind: "error", text };
  }
}

export function EmailVerificationPendingPage() {
  const navigate = useNavigate();
  const { email, name } = useHandedState();
  const [progress, setProgress] = useState<Outcome | "sending">();

  async function resend(address: string) {
    setProgress("sending");
    const outcome = await resendLink(address);
    setProgress(outcome);
    announce(outcome.text, "assertive");
  }

  function skip() {
    const successMessage =
      "Registration successful. You can verify your email later from your profile.";
    void navigate("/login", { state: { successMessage } });
  }

  if (!email) {
    const successMessage = "Registration successful. Please log in to continue.";
    return <Navigate replace to="/login" state={{ successMessage }} />;
  }
  return (
    <EmailCard icon={<Mail />} heading="Check Your Email">
      <p className={shared.note}>{name && `Hi ${name}! `}We've sent a verification link to:</p>
      <strong>{email}</strong>
      <p className={shared.note}>
        Click the link in the email to verify your account. If you don't see it, check your spam
        folder.
      </p>
      {typeof progress === "object" && (
        <Alert
          variant={progress.kind}
          role="alert"
          aria-label={`Resend ${progress.kind} notification`}
        >
          <strong>{progress.kind === "success" ? "Success!" : "Error:"}</strong> {progress.text}
        </Alert>
      )}
      <Button busy={progress === "sending"} onClick={() => resend(email)}>
        {progress === "sending" ? "Sending..." : "Resend Verification Email"}
      </Button>
      <Button variant="secondary" onClick={skip}>
        Skip for Now (Verify Later)
      </Button>
      <FieldHint>Didn't receive an email? Check your spam folder or try resending.</FieldHint>
    </EmailCard>
  );
}
