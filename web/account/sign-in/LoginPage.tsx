import { type Ref, useEffect, useState } from "react";
import { Link, Navigate } from "react-router";
import { AccountPage } from "@/account/AccountPage";
import shared from "@/account/account.module.css";
import { AuthLayout } from "@/frame/auth-layout/AuthLayout";
import { Alert } from "@/frame/controls/Alert";
import { LoadingIndicator } from "@/frame/controls/LoadingIndicator";
import { useTranslation } from "@/frame/translations/i18n";
import { useUser } from "@/state/user/UserProvider";
import { LoginForm, SIGN_IN_ERROR_ID } from "./LoginForm";
import { landingFor, signedInUserOf } from "./landing";
import styles from "./login.module.css";
import { useLoginFocus } from "./useLoginFocus";
import { type LoginFormState, useLoginForm } from "./useLoginForm";

/**
 * Restores a stored session without asking. True once that has been started. A page entered after
 * a failure, such as the restore that led here at start-up, counts it as its own check: another
 * would find no session either, and would keep the form from the first paint.
 */
function useSessionCheck(): boolean {
  const { context: userActor } = useUser();
  const [isStarted, setStarted] = useState(() => {
    const { context } = userActor.getSnapshot();
    return !context.user && Boolean(context.error);
  });
  useEffect(() => {
    if (isStarted) return;
    // Ignored unless nobody is signed in, or on the way in or out.
    userActor.send({ type: "AUTHENTICATE_USER" });
    setStarted(true);
  }, [isStarted, userActor]);
  return isStarted;
}

export function LoginPage() {
  const { t } = useTranslation("login");
  const { userState } = useUser();
  const form = useLoginForm();
  const isFormShown = useSessionCheck() && userState.matches("unauthenticated");
  const noticeRef = useLoginFocus(isFormShown, form);
  const user = signedInUserOf(userState);
  const landing = user && landingFor(user, userState.context.loginMethod, form.values.emailOrPhone);

  return (
    <AccountPage title={t("pageTitle")}>
      {isFormShown ? (
        <AuthLayout title={t("welcomeHeading")} subtitle={t("welcomeSubtitle")}>
          <div className={styles.column}>
            <Notice form={form} ref={noticeRef} />
            <LoginForm form={form} />
            <p className={shared.aside}>
              {t("noAccount")}{" "}
              <Link to="/register" aria-label={t("createAccountLinkAria")} className="text-link">
                <span aria-hidden>{t("createAccount")}</span>
              </Link>
              .
            </p>
          </div>
        </AuthLayout>
      ) : (
        <AuthLayout centered>
          <LoadingIndicator showMessage message={t(user ? "loggingIn" : "checkingAuth")} />
        </AuthLayout>
      )}
      {landing && <Navigate replace {...landing} />}
    </AccountPage>
  );
}

function Notice({ form, ref }: { form: LoginFormState; ref: Ref<HTMLDivElement> }) {
  const { t } = useTranslation("login");
  if (form.signInError) {
    return (
      <Alert>
        <h2 ref={ref} id={SIGN_IN_ERROR_ID} tabIndex={-1} className={styles.refusal}>
          {form.signInError}
        </h2>
      </Alert>
    );
  }
  if (!form.successMessage) return null;
  return (
    <Alert ref={ref} variant="success" role="alert" aria-label="Success notification" tabIndex={-1}>
      <strong>{t("successLabel")}</strong> {form.successMessage}
    </Alert>
  );
}
