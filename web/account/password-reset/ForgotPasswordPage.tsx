import { useEffect, useRef } from "react";
import { AccountPage } from "@/account/AccountPage";
import shared from "@/account/account.module.css";
import { OtpCodeInput } from "@/account/codes/OtpCodeInput";
import { maskContact } from "@/account/contact";
import { useTimedPercent } from "@/account/timing/useTimedPercent";
import { AuthLayout } from "@/frame/auth-layout/AuthLayout";
import { LoadingIndicator } from "@/frame/controls/LoadingIndicator";
import { ProgressBar } from "@/frame/controls/ProgressBar";
import { focusNow } from "@/frame/focus/moveFocus";
import { useEntryFocus } from "@/frame/focus/useEntryFocus";
import { PageTitles, stripBrandPrefix } from "@/frame/page/pageTitles";
import { MethodStep } from "./MethodStep";
import { NewPasswordStep } from "./NewPasswordStep";
import { type ForgotPasswordFlow, useForgotPasswordFlow } from "./useForgotPasswordFlow";
import { useResetTexts } from "./useResetTexts";

export function ForgotPasswordPage() {
  const flow = useForgotPasswordFlow();
  const { step } = flow;
  const chosenMethodRef = useRef<HTMLInputElement>(null);
  const title = PageTitles.FORGOTPASSWORD;
  useEntryFocus(step === "selectMethod", stripBrandPrefix(title), chosenMethodRef, {
    resetWhenHidden: false,
  });

  return (
    <AccountPage title={title}>
      {step === "selectMethod" && <MethodStep flow={flow} chosenRef={chosenMethodRef} />}
      {step === "sendingOTP" && <SendingStep flow={flow} />}
      {step === "verificationCode" && <CodeStep flow={flow} />}
      {step === "newPassword" && <NewPasswordStep flow={flow} />}
      {(step === "loading" || step === "done") && <ChangingStep isDone={step === "done"} />}
    </AccountPage>
  );
}

function SendingStep({ flow }: { flow: ForgotPasswordFlow }) {
  const t = useResetTexts();
  const method = t(`methodWords.${flow.verificationMethod}`);
  return (
    <AuthLayout centered>
      <div role="status" aria-live="assertive">
        <LoadingIndicator showMessage message={t("sendingCode", { method })} />
      </div>
    </AuthLayout>
  );
}

function CodeStep({ flow }: { flow: ForgotPasswordFlow }) {
  const t = useResetTexts();
  const contact = maskContact(flow.emailOrPhone, flow.verificationMethod) || t("contactMask");
  return (
    <AuthLayout
      title={t("enterCode")}
      subtitle={`${t("codeDescription")} ${contact}.`}
      onBack={flow.handleBack}
    >
      <OtpCodeInput
        error={flow.error}
        resendTimer={flow.resendTimer}
        onSubmit={flow.handleOTPSubmit}
        onResend={flow.handleOTPResend}
      />
    </AuthLayout>
  );
}

function ChangingStep({ isDone }: { isDone: boolean }) {
  const t = useResetTexts();
  const heading = useRef<HTMLHeadingElement>(null);
  const timedPercent = useTimedPercent(10, 200);
  const percent = isDone ? 100 : timedPercent;
  useEffect(() => focusNow(heading.current), []);

  return (
    <AuthLayout centered>
      <div className={shared.stack}>
        <h1 ref={heading} tabIndex={-1}>
          {t("changing")}
        </h1>
        <ProgressBar value={percent} label={t("resetProgressAria")} />
        <p className={shared.note}>{percent + t("completed")}</p>
      </div>
    </AuthLayout>
  );
}
