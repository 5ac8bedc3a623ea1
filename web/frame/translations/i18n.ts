import i18n from "i18next";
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

// English is the fallback of every language. Another one is fetched only by those who read it.
const ENGLISH = import.meta.glob<object>("@/assets/locales/en/*.json", {
  eager: true,
  import: "default",
});
const TRANSLATIONS = import.meta.glob<object>(["@/assets/locales/*/*.json", "!**/en/*.json"], {
  import: "default",
});

const namespaceOf = (path: string) => path.replace(/^.*\/|\.json$/g, "");

let wantedLanguage = "en";

async function showLanguage(language: string): Promise<void> {
  wantedLanguage = language;
  const files = Object.entries(TRANSLATIONS).filter(([path]) => path.includes(`/${language}/`));
  await Promise.allSettled(
    files.map(async ([path, load]) =>
      i18n.addResourceBundle(language, namespaceOf(path), await load()),
    ),
  );
  // Arrowing through a list of languages asks for several, which may arrive in any order.
  if (language === wantedLanguage) await i18n.changeLanguage(language);
}

/** Awaited before the first screen, so that none is drawn or spoken in English first. */
export function restoreLanguage(): Promise<void> {
  return showLanguage(localStore.read(STORAGE_KEY) || "en");
}

/** Switches every mounted screen at once, and keeps the choice for the next start. */
export function changeLanguage(language: Language): Promise<void> {
  localStore.write(STORAGE_KEY, language);
  return showLanguage(language);
}

void i18n.use(initReactI18next).init({
  resources: {
    en: Object.fromEntries(
      Object.entries(ENGLISH).map(([path, texts]) => [namespaceOf(path), texts]),
    ),
  },
  lng: "en",
  fallbackLng: "en",
  ns: NAMESPACES,
  defaultNS: "common",
  initAsync: false,
  showSupportNotice: false,
  interpolation: { escapeValue: false },
});
