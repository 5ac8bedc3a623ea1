import type { TFunction } from "i18next";
import { type ContactMethod, contactProblem } from "@/account/contact";
import { isValidName, isValidPassword } from "@/frame/forms/accountRules";
import type { FieldSpec, FormValues } from "@/frame/forms/validated/fieldChecks";

export function registrationFields(
  t: TFunction<"register">,
  method: ContactMethod,
  values: FormValues,
): FieldSpec[] {
  const filled = (text: string) => (text.trim() ? undefined : t("validation.fieldRequired"));

  function checkContact(text: string) {
    const problem = contactProblem(text, method);
    return filled(text) ?? (problem && t(`validation.${problem}`));
  }

  const fields: FieldSpec[] = [
    {
      name: "name",
      type: "text",
      label: t("fields.nameLabel"),
      placeholder: t("fields.namePlaceholder"),
      autocomplete: "name",
      validator: { fn: (text) => (isValidName(text) ? undefined : t("validation.nameRequired")) },
    },
    {
      name: "emailOrPhone",
      type: method === "phone" ? "tel" : "email",
      label: t(`fields.${method}Label`),
      placeholder: t(`fields.${method}Placeholder`),
      autocomplete: method === "phone" ? "tel" : "email",
      validator: { fn: checkContact },
    },
    {
      name: "password",
      type: "password",
      label: t("fields.newPasswordLabel"),
      placeholder: t("fields.newPasswordPlaceholder"),
      autocomplete: "new-password",
      validator: {
        fn: (text) => (isValidPassword(text) ? undefined : t("validation.passwordMinLength")),
      },
    },
    {
      name: "confirmPassword",
      type: "password",
      label: t("fields.confirmPasswordLabel"),
      placeholder: t("fields.confirmPasswordPlaceholder"),
      autocomplete: "new-password",
      validator: { fn: filled },
    },
    {
      name: "gender",
      type: "select",
      label: t("fields.genderLabel"),
      placeholder: t("fields.genderPlaceholder"),
      options: t("genderOptions", { returnObjects: true }),
      validator: { fn: filled },
    },
  ];
  return fields.map((field) => ({ ...field, required: true, value: values[field.name] }));
}
