import type { Ref } from "react";
import { FieldProblem } from "@/account/FieldProblem";
import { clientConfig } from "@/data/clientConfig";
import { Choice } from "@/frame/forms/Choice";
import { useTranslation } from "@/frame/translations/i18n";

const BOX_ID = "registration-policy-consent";
const ERROR_ID = `${BOX_ID}-error`;

interface PolicyConsentBoxProps {
  ref: Ref<HTMLInputElement>;
  checked: boolean;
  error: string | undefined;
  onChange(checked: boolean): void;
}

export function PolicyConsentBox({ ref, checked, error, onChange }: PolicyConsentBoxProps) {
  const { t } = useTranslation("register");
  return (
    <div>
      <Choice
        ref={ref}
        id={BOX_ID}
        type="checkbox"
        required
        checked={checked}
        aria-invalid={Boolean(error)}
        aria-describedby={error && ERROR_ID}
        onChange={(event) => onChange(event.target.checked)}
      >
        {t("policyConsentPrefix")}{" "}
        <a
          href={clientConfig.privacyPolicyUrl}
          target="_blank"
          rel="noreferrer"
          aria-label={t("policyConsentLinkAria")}
          className="text-link"
        >
          {t("policyConsentLink")}
        </a>
        .
      </Choice>
      <FieldProblem id={ERROR_ID} aria-live="assertive" prefix={t("errorPrefix")} message={error} />
    </div>
  );
}
