/** One `NAME: value` line of a template, with the name in upper case and the value trimmed. */
export interface TemplateField {
  name: string;
  value: string;
}

const FIELD_LINE = /^\s*([a-z]\w*)\s*:(.*)$/is;

/** Every field line of the text, in document order. */
export function readTemplateFields(text: string): TemplateField[] {
  return text.split("\n").flatMap((line) => {
    const [, name, value = ""] = FIELD_LINE.exec(line) ?? [];
    return name ? [{ name: name.toUpperCase(), value: value.trim() }] : [];
  });
}

/** The value of the first line with that name; empty when no line has it. */
export type ReadTemplateField = (name: string) => string;

/** Indexes the fields once, so that reading a large template does not scan it for each field. */
export function templateFieldReader(fields: TemplateField[]): ReadTemplateField {
  const firstValues = new Map(fields.toReversed().map(({ name, value }) => [name, value]));
  return (name) => firstValues.get(name.toUpperCase()) ?? "";
}
