import { type ProbeConfig, type ProbeSettingField, probeDescriptorOf } from "./probeDescriptors";

type Schema = readonly ProbeSettingField[];

function configOf(schema: Schema, valueFor: (field: ProbeSettingField) => unknown): ProbeConfig {
  const entries = schema.map((field) => [field.name, valueFor(field)]);
  return Object.fromEntries(entries.filter(([, value]) => value !== undefined));
}

function defaultValueOf(field: ProbeSettingField) {
  return field.default ?? (field.type === "boolean" ? false : (field.options?.[0]?.value ?? ""));
}

export function defaultProbeConfig(probeType: string): ProbeConfig {
  return configOf(probeDescriptorOf(probeType)?.configSchema ?? [], defaultValueOf);
}

/** The settings as they are stored: typed, trimmed, and without the blank ones. */
export function cleanProbeConfig(schema: Schema, values: ProbeConfig = {}): ProbeConfig {
  return configOf(schema, ({ name, type }) => {
    if (type === "boolean") return values[name] === true;
    const text = String(values[name] ?? "").trim();
    if (!text) return undefined;
    if (type !== "number") return text;
    return Number.isFinite(Number(text)) ? Number(text) : undefined;
  });
}

/** The settings as the editing form shows them: one value for every field. */
export function formProbeConfig(schema: Schema, values: ProbeConfig = {}): ProbeConfig {
  return configOf(schema, (field) => {
    const value = values[field.name];
    if (field.type === "boolean") return value === true;
    if (field.type === "number") return value ?? "";
    if (typeof value === "string") return value;
    return field.type === "select" ? defaultValueOf(field) : "";
  });
}
