import { useEffect, useRef } from "react";
import { useNavigate } from "react-router";
import { AccountPage } from "@/account/AccountPage";
import shared from "@/account/account.module.css";
import { AuthLayout } from "@/frame/auth-layout/AuthLayout";
import { Alert } from "@/frame/controls/Alert";
import { announceThenFocus } from "@/frame/focus/moveFocus";
import { useEntryFocus } from "@/frame/focus/useEntryFocus";
import { PageTitles } from "@/frame/page/pageTitles";
import { useTranslation } from "@/frame/translations/i18n";
import { RegistrationForm } from "./RegistrationForm";
import { RegistrationProgress } from "./RegistrationProgress";
import { useRegistration } from "./useRegistration";

export function RegisterPage() {
  const { t } = useTranslation("register");
  const navigate = useNavigate();
  const registration = useRegistration();
  const { isFormShown, error } = registration;
  const nameRef = useRef<HTMLElement>(null);

  useEntryFocus(isFormShown, PageTitles.REGISTER, nameRef, { resetWhenHidden: false });
  useEffect(() => {
    if (error) announceThenFocus(error, nameRef.current);
  }, [error]);

  return (
    <AccountPage title={PageTitles.REGISTER}>
      {isFormShown ? (
        <AuthLayout title={t("title")} subtitle={t("subtitle")} onBack={() => navigate("/login")}>
          <div className={shared.stack}>
            <p>{t("mandatoryDetails")}</p>
            {error && <Alert aria-label="Registration error notification">{error}</Alert>}
            <RegistrationForm registration={registration} nameRef={nameRef} />
          </div>
        </AuthLayout>
      ) : (
        <AuthLayout centered showFooter={false}>
          <RegistrationProgress />
        </AuthLayout>
      )}
    </AccountPage>
  );
}
