import { useState } from "react";
import { Navigate, useNavigate } from "react-router";
import { AccountPage } from "@/account/AccountPage";
import { CodeCard } from "@/account/codes/CodeCard";
import { methodOf } from "@/account/contact";
import { useHandedState } from "@/account/useHandedState";
import { homePathForUser } from "@/data/users/roles";
import { announce } from "@/frame/announcer/announce";
import { showToast } from "@/frame/toast/showToast";
import { useUser } from "@/state/user/UserProvider";
import { whenUserIdle } from "@/state/user/whenUserIdle";
import { signedInUserOf } from "./landing";
import { announceSigningIn } from "./signInAnnouncements";

const RESTORE_DELAY_MS = 200;

export function LoginViaOtpPage() {
  const navigate = useNavigate();
  const { emailOrPhone, fromLogin } = useHandedState();
  const { context: userActor, userState } = useUser();
  const [isRestoring, setRestoring] = useState(false);
  const user = signedInUserOf(userState);

  /** The accepted code has stored a session, which the machine takes up like any other. */
  async function restoreSession() {
    userActor.send({ type: "AUTHENTICATE_USER" });
    const { error } = (await whenUserIdle(userActor)).context;
    setRestoring(false);
    if (error) showToast("error", error, { announce: "assertive" });
  }

  function signIn() {
    setRestoring(true);
    announceSigningIn();
    showToast("success", "Logged in successfully!", { announce: "polite" });
    setTimeout(restoreSession, RESTORE_DELAY_MS);
  }

  function goBack() {
    if (!fromLogin) return navigate("/login");
    announce("Returned to password entry");
    return navigate("/login", { state: { emailOrPhone, returnToPasswordStep: true } });
  }

  if (user) return <Navigate replace to={homePathForUser(user)} />;
  if (!emailOrPhone) return <Navigate replace to="/login" />;
  return (
    <AccountPage title="Quarnelight Solution – Login Via OTP">
      <CodeCard
        title="Enter OTP"
        otpType="login"
        contact={emailOrPhone}
        method={methodOf(emailOrPhone)}
        submitLabel="Submit OTP"
        resendLabel="Resend OTP"
        isBusy={isRestoring}
        onAccepted={signIn}
        onBack={goBack}
      />
    </AccountPage>
  );
}
