import { useEffect, useLayoutEffect, useRef } from "react";
import { useNavigate } from "react-router";
import { useHandedState } from "@/account/useHandedState";
import { announce } from "@/frame/announcer/announce";
import { focusAfterPaint } from "@/frame/focus/moveFocus";
import { useEntryFocus } from "@/frame/focus/useEntryFocus";
import { useTranslation } from "@/frame/translations/i18n";
import type { LoginFormState } from "./useLoginForm";

/**
 * Places the focus whenever the form appears: on its notice (whose reference this gives), on the
 * password after a return from the code screen, or else on the first field.
 */
export function useLoginFocus(isFormShown: boolean, form: LoginFormState) {
  const { t } = useTranslation("login");
  const navigate = useNavigate();
  const handed = useHandedState();
  const noticeRef = useRef<HTMLDivElement>(null);
  const { emailOrPhone, password } = form.inputs;
  const notice = form.signInError ?? form.successMessage;
  const returnedWith = handed.returnToPasswordStep && handed.emailOrPhone;
  const { cancelPendingEntryFocus } = useEntryFocus(isFormShown, t("pageTitle"), emailOrPhone, {
    resetWhenHidden: false,
  });

  // Ahead of the entry focus: passing through the empty first field would have it complain.
  useLayoutEffect(() => {
    if (notice || returnedWith) cancelPendingEntryFocus();
  }, [notice, returnedWith, cancelPendingEntryFocus]);

  useEffect(() => {
    if (isFormShown && notice) return focusAfterPaint(noticeRef.current);
  }, [isFormShown, notice]);

  useEffect(() => {
    if (!isFormShown || !returnedWith) return;
    void navigate("/login", { replace: true, state: {} });
    announce(t("returnedToPassword", { value: returnedWith }));
    focusAfterPaint(password.current);
  }, [isFormShown, returnedWith, navigate, password, t]);

  return noticeRef;
}
