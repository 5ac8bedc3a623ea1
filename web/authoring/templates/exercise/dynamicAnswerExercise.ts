import type { CommonItemFields, DynamicAnswerItem } from "@/exercise/editor/editorItem";
import { defaultProbeConfig } from "@/exercise/probes/probeConfig";
import { type ProbeSettingField, probeDescriptorOf } from "@/exercise/probes/probeDescriptors";
import { settingFieldName } from "@/exercise/probes/settingFieldName";
import type { ExerciseFields } from "./exerciseFields";

const fieldNamesOf = ({ name }: ProbeSettingField) => [
  settingFieldName(name),
  `CONFIG_${name.toUpperCase()}`,
];

function settingValue(fields: ExerciseFields, setting: ProbeSettingField, written: string) {
  const name = settingFieldName(setting.name);
  const choices = setting.options?.map(({ value }) => value) ?? [];
  switch (setting.type) {
    case "boolean":
      return fields.yesOrNo(name, written);
    case "number":
      return Number.isFinite(Number(written))
        ? Number(written)
        : fields.fail(`${name} must be a number.`);
    case "select":
      return (
        choices.find((choice) => choice.toLowerCase() === written.toLowerCase()) ??
        fields.fail(`${name} must be one of: ${choices.join(", ")}.`)
      );
    case "text":
      return written;
  }
}

export function dynamicAnswerExercise(
  fields: ExerciseFields,
  common: CommonItemFields,
): DynamicAnswerItem {
  const writtenType =
    fields.read("PROBE_TYPE") || fields.fail("PROBE_TYPE is required for dynamicAnswer.");
  const { probeType, configSchema } =
    probeDescriptorOf(writtenType.toUpperCase()) ??
    fields.fail(`Unknown PROBE_TYPE "${writtenType}".`);

  const known = configSchema.flatMap(fieldNamesOf);
  const stray = fields.namesFrom("CONFIG_").find((name) => !known.includes(name));
  if (stray) fields.fail(`${stray} is not a setting of PROBE_TYPE ${probeType}.`);

  const config = defaultProbeConfig(probeType);
  for (const setting of configSchema) {
    const written = fieldNamesOf(setting).map(fields.read).find(Boolean);
    if (written) config[setting.name] = settingValue(fields, setting, written);
  }
  return { ...common, kind: "dynamicAnswer", probeType, config };
}
