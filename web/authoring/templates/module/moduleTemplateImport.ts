import { readTemplateFields, type TemplateField } from "@/authoring/templates/templateFields";
import { readTemplateText } from "@/authoring/templates/templateFile";
import type { ModuleTemplateResult } from "./importedModule";
import { parseVersion1Template, version1ModuleFields } from "./version1";
import { parseVersion2Template } from "./version2";

type Version = ModuleTemplateResult["version"];

const VERSION_FIELD = "TOVALI_TEMPLATE_VERSION";
const GET_CURRENT = "Open Template in Word to get the current template.";
const ONLY_ONCE = "Each field can appear only once.";

function detectTemplateVersion(fields: TemplateField[]): Version {
  const values = fields.filter(({ name }) => name === VERSION_FIELD).map(({ value }) => value);
  const [value] = values;
  if (value === undefined) {
    throw new Error("Invalid template. Please use the official Tovali 2.0 template.");
  }
  if (values.length > 1) {
    throw new Error(`${VERSION_FIELD} appears ${values.length} times. ${ONLY_ONCE}`);
  }
  if (value === "1") return 1;
  if (value === "2") return 2;
  const problem = value
    ? `Template version "${value}" isn't supported.`
    : `${VERSION_FIELD} is empty.`;
  throw new Error(`${problem} Use ${GET_CURRENT}`);
}

function checkRepeatedFields(names: string[], version: Version) {
  const counts = new Map<string, number>();
  for (const name of names) counts.set(name, (counts.get(name) ?? 0) + 1);
  const [name, count] = [...counts].find(([, times]) => times > 1) ?? [];
  if (!name) return;
  const advice =
    version === 1 && version1ModuleFields.includes(name)
      ? `A version 1 template holds only one module. To import several modules, use ${GET_CURRENT}`
      : `${ONLY_ONCE} If you copied a section, renumber its fields.`;
  throw new Error(`${name} appears ${count} times. ${advice}`);
}

function checkMixedVersions(names: string[], version: Version) {
  for (const name of names) {
    if (version === 1 && /^MODULE_\d+_/.test(name)) {
      throw new Error(
        `This version 1 template also contains ${name}, a version 2 field. Use one template version. Use ${GET_CURRENT}`,
      );
    }
    if (version === 2 && (version1ModuleFields.includes(name) || name.startsWith("SUBMODULE_"))) {
      throw new Error(
        `This version 2 template also contains ${name}, a version 1 field. Number every field, for example MODULE_1_NAME or MODULE_1_SUBMODULE_1_NAME.`,
      );
    }
  }
}

/** Reads a filled-in module template, or fails with the first problem that it has. */
export async function moduleTemplateImport(file: Blob): Promise<ModuleTemplateResult> {
  const text = await readTemplateText(file);
  const fields = readTemplateFields(text);
  const version = detectTemplateVersion(fields);
  const names = fields.map(({ name }) => name).filter((name) => /^(SUB)?MODULE_/.test(name));
  checkRepeatedFields(names, version);
  checkMixedVersions(names, version);
  const modules = version === 1 ? [parseVersion1Template(fields)] : parseVersion2Template(fields);
  return { version, modules };
}
