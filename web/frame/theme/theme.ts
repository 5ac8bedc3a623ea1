import { localStore } from "@/data/browser/browserStorage";

export type Theme = "light" | "dark";

// The script in index.html reads this key and applies the theme in the same way.
const STORAGE_KEY = "tovali.theme";

const darkPreference = () => globalThis.matchMedia?.("(prefers-color-scheme: dark)");

export function readStoredTheme(): Theme | null {
  const stored = localStore.read(STORAGE_KEY);
  return stored === "light" || stored === "dark" ? stored : null;
}

export function storeTheme(theme: Theme): void {
  localStore.write(STORAGE_KEY, theme);
}

export function systemTheme(): Theme {
  return darkPreference()?.matches ? "dark" : "light";
}

export function onSystemThemeChange(listener: () => void): () => void {
  const preference = darkPreference();
  preference?.addEventListener("change", listener);
  return () => preference?.removeEventListener("change", listener);
}

export function applyTheme(theme: Theme): void {
  document.documentElement.classList.toggle("dark", theme === "dark");
  document.documentElement.dataset.theme = theme;
}
