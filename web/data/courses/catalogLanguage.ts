let source: () => string | undefined = () => undefined;

/** The translations lie above the data layer, so they hand down a way to ask for the language. */
export function setCatalogLanguageSource(interfaceLanguage: () => string | undefined): void {
  source = interfaceLanguage;
}

export function catalogLanguage(): string {
  return source() || "en";
}
