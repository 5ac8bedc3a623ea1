import { expect, test } from "vitest";
import { changeLanguage, i18n, LANGUAGES } from "./i18n";

/** Each key with the placeholders of its text, as ".course.header.title {{count}}". */
function outline(node: unknown, path: string): string[] {
  if (typeof node === "string") {
    const placeholders = new Set(node.match(/\{\{.*?\}\}/g)?.sort());
    return [[path, ...placeholders].join(" ")];
  }
  return Object.entries(node ?? {}).flatMap(([key, child]) => outline(child, `${path}.${key}`));
}

const outlineOf = (language: string) => outline(i18n.getDataByLanguage(language), "").sort();

test.each(LANGUAGES.slice(1))(
  "%s has every English key, with the same placeholders",
  async (language) => {
    await changeLanguage(language);
    expect(outlineOf("en")).toContain(".common.notFound.title");
    expect(outlineOf(language)).toEqual(outlineOf("en"));
  },
);
