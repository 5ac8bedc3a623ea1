import { type FieldErrors, get } from "react-hook-form";
import type { ModuleFormValue, ModulesForm } from "./moduleValues";

/** The path of the first field with an error, in the order in which the fields are shown. */
export function firstInvalidModuleField(
  modules: ModuleFormValue[],
  errors: FieldErrors<ModulesForm>,
): string | undefined {
  return modules
    .flatMap(({ subModules }, index) => [
      `modules.${index}`,
      ...subModules.map((_, position) => `modules.${index}.subModules.${position}`),
    ])
    .flatMap((card) => [`${card}.name`, `${card}.duration`])
    .find((path) => get(errors, path));
}
