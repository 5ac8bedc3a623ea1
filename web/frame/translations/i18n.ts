import i18n, { type Resource } from "i18next";
import { initReactI18next } from "react-i18next";
import { localStore } from "@/data/browser/browserStorage";

// Screens take the hook from here, so that importing one is enough to have the catalogs loaded.
export { useTranslation } from "react-i18next";
export { i18n };

/** In the order in which they are offered. */
export const LANGUAGES = ["en", "hi", "ta", "kn"] as const;
export type Language = (typeof LANGUAGES)[number];

const STORAGE_KEY = "appLanguage";
const NAMESPACES = [
  "common",
  "profile",
  "login",
  "register",
  "dashboard",
  "course",
  "module",
  "exercise",
];

function bundledCatalogs(): Resource {
  const files = import.meta.glob<object>("@/assets/locales/*/*.json", {
    eager: true,
    import: "default",
  });
  const catalogs: Resource = {};
  for (const [path, texts] of Object.entries(files)) {
    const [language = "", namespace = ""] = path
      .replace(/\.json$/, "")
      .split("/")
      .slice(-2);
    catalogs[language] = { ...catalogs[language], [namespace]: texts };
  }
  return catalogs;
}

/** Switches every mounted screen at once, and keeps the choice for the next start. */
export function changeLanguage(language: Language): void {
  void i18n.changeLanguage(language);
  localStore.write(STORAGE_KEY, language);
}

void i18n.use(initReactI18next).init({
  resources: bundledCatalogs(),
  lng: localStore.read(STORAGE_KEY) || "en",
  fallbackLng: "en",
  ns: NAMESPACES,
  defaultNS: "common",
  initAsync: false,
  showSupportNotice: false,
  interpolation: { escapeValue: false },
});
