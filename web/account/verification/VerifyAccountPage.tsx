import { useEffect } from "react";
import { Navigate, useNavigate } from "react-router";
import { AccountPage } from "@/account/AccountPage";
import { CodeCard } from "@/account/codes/CodeCard";
import type { ContactMethod } from "@/account/contact";
import { useHandedState } from "@/account/useHandedState";
import { showToast } from "@/frame/toast/showToast";
import { useUser } from "@/state/user/UserProvider";

/** Nobody stays signed in with an unverified contact by walking away from this screen. */
function useSignOutOnLeaving(screenMethod: ContactMethod): void {
  const { context: userActor } = useUser();
  useEffect(
    () => () => {
      const { user, loginMethod } = userActor.getSnapshot().context;
      const method = loginMethod ?? screenMethod;
      if (user?.[method] && !user[`${method}Verified`]) userActor.send({ type: "LOGOUT" });
    },
    [userActor, screenMethod],
  );
}

export function VerifyAccountPage() {
  const navigate = useNavigate();
  const { context: userActor } = useUser();
  const { emailOrPhone, method = "phone", error } = useHandedState();
  useSignOutOnLeaving(method);

  function finish() {
    userActor.send({ type: "LOGOUT" });
    showToast("success", "Account verified successfully!", { announce: "polite" });
    void navigate("/login", {
      replace: true,
      state: { successMessage: "Registration successful. You can now login to your account." },
    });
  }

  if (!emailOrPhone) return <Navigate replace to="/register" />;
  return (
    <AccountPage title="Quarnelight Solution – Verify Account">
      <CodeCard
        title="Verify Account"
        otpType="verification"
        contact={emailOrPhone}
        method={method}
        initialError={error}
        onAccepted={finish}
        onBack={() => navigate("/register")}
      />
    </AccountPage>
  );
}
