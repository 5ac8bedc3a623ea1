import { CircleCheck, CircleX, Clock } from "lucide-react";
import { useNavigate, useSearchParams } from "react-router";
import shared from "@/account/account.module.css";
import { useDelay } from "@/account/timing/useDelay";
import { announce } from "@/frame/announcer/announce";
import { Button } from "@/frame/controls/Button";
import { Spinner } from "@/frame/controls/Spinner";
import { EmailCard } from "./EmailCard";
import { useEmailLinkCheck } from "./useEmailLinkCheck";

const ANNOUNCE_DELAY_MS = 100;
const REDIRECT_DELAY_MS = 3000;

const CARDS = {
  loading: {
    icon: <Spinner />,
    heading: "Verifying Your Email...",
    text: "Please wait while we verify your email address.",
  },
  success: {
    icon: <CircleCheck />,
    heading: "Email Verified Successfully!",
    text: "Your email address has been verified. You'll be redirected to the login page in a few seconds.",
  },
  expired: {
    icon: <Clock />,
    heading: "Verification Link Expired",
    text: "This verification link has expired. Please request a new verification email.",
  },
  error: { icon: <CircleX />, heading: "Verification Failed", text: null },
};

export function VerifyEmailPage() {
  const navigate = useNavigate();
  const [query] = useSearchParams();
  const email = query.get("email");
  const { status, message } = useEmailLinkCheck(query.get("token"), email);
  const { icon, heading, text } = CARDS[status];

  useDelay(status !== "loading", ANNOUNCE_DELAY_MS, () => announce(message, "assertive"));
  useDelay(status === "success", REDIRECT_DELAY_MS, () =>
    navigate("/login", { state: { successMessage: message } }),
  );

  return (
    <EmailCard icon={icon} heading={heading}>
      <p className={shared.note}>{text ?? message}</p>
      {status === "success" && (
        <Button onClick={() => navigate("/login")}>Continue to Login</Button>
      )}
      {(status === "expired" || status === "error") && (
        <>
          <Button onClick={() => navigate("/email-verification-pending", { state: { email } })}>
            Request New Verification Email
          </Button>
          <Button variant="secondary" onClick={() => navigate("/login")}>
            Return to Login
          </Button>
        </>
      )}
    </EmailCard>
  );
}
