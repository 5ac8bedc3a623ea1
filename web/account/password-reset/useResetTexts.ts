import { useTranslation } from "@/frame/translations/i18n";

export function useResetTexts() {
  return useTranslation("login", { keyPrefix: "forgotPasswordFlow" }).t;
}
