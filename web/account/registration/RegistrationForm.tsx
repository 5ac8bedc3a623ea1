import { type RefObject, useRef, useState } from "react";
import shared from "@/account/account.module.css";
import type { ContactMethod } from "@/account/contact";
import { announce } from "@/frame/announcer/announce";
import { Button } from "@/frame/controls/Button";
import { afterPaint } from "@/frame/focus/afterPaint";
import { FormFields } from "@/frame/forms/validated/FormFields";
import type { FormLevelValidator } from "@/frame/forms/validated/fieldChecks";
import { useTranslation } from "@/frame/translations/i18n";
import { PolicyConsentBox } from "./PolicyConsentBox";
import { registrationFields } from "./registrationFields";
import type { Registration } from "./useRegistration";

interface RegistrationFormProps {
  registration: Registration;
  nameRef: RefObject<HTMLElement | null>;
}

export function RegistrationForm({ registration, nameRef }: RegistrationFormProps) {
  const { method, values, hasConsented } = registration;
  const { t } = useTranslation("register");
  const contactRef = useRef<HTMLElement>(null);
  const consentRef = useRef<HTMLInputElement>(null);
  const [consentError, setConsentError] = useState<string>();

  const samePasswords: FormLevelValidator = {
    fields: ["confirmPassword"],
    validate: ({ password, confirmPassword }) => password === confirmPassword,
    errorMessage: t("validation.passwordsMismatch"),
  };

  function switchMethod() {
    registration.switchMethod();
    afterPaint(() => contactRef.current?.focus());
  }

  function consent(isGiven: boolean) {
    registration.setConsented(isGiven);
    setConsentError(undefined);
  }

  function requireConsent() {
    if (hasConsented) return;
    const message = t("validation.policyConsentRequired");
    setConsentError(message);
    consentRef.current?.focus();
    announce(message, "assertive");
  }

  return (
    <FormFields
      // What was said of one kind of contact must not stay under the other.
      key={method}
      fields={registrationFields(t, method, values)}
      formLevelValidators={[samePasswords]}
      fieldRefs={{ 0: nameRef, 1: contactRef }}
      renderAfterField={(_, { name }) =>
        name === "emailOrPhone" && <MethodSwitch method={method} onSwitch={switchMethod} />
      }
      submitLabel={t("submitLabel")}
      submitDisabled={!hasConsented}
      onChange={registration.setValues}
      onAttemptSubmit={requireConsent}
      onSubmit={registration.submit}
    >
      <PolicyConsentBox
        ref={consentRef}
        checked={hasConsented}
        error={consentError}
        onChange={consent}
      />
    </FormFields>
  );
}

function MethodSwitch({ method, onSwitch }: { method: ContactMethod; onSwitch(): void }) {
  const { t } = useTranslation("register");
  const other = method === "phone" ? "Email" : "Phone";
  return (
    <p className={shared.note}>
      {t(`toggleTo${other}`)}{" "}
      <Button
        variant="link"
        aria-label={t(`switchTo${other}Aria`)}
        // Leaving a field draws a line under it, which would move this button from under the click.
        onMouseDown={(event) => event.preventDefault()}
        onClick={onSwitch}
      >
        <span aria-hidden>{t("toggleClickHere")}</span>
      </Button>
    </p>
  );
}
