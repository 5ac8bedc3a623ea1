import { useEffect, useRef, useState } from "react";
import { useFormContext } from "react-hook-form";
import { type OpenedTemplate, openTemplate } from "@/authoring/templates/openTemplate";
import { isDocxFile } from "@/authoring/templates/templateFile";
import type { ModuleFormValue, ModulesForm } from "@/authoring/wizard/modules/moduleValues";
import { messageOf } from "@/data/errors/errorMessages";
import { announce } from "@/frame/announcer/announce";
import {
  chooseTemplateImportTarget,
  importedModulesToForm,
  importPosition,
  type ModuleListState,
  type TemplateImportTarget,
  templateImportSummary,
} from "./importTarget";
import { moduleTemplateImport } from "./moduleTemplateImport";

export interface ModuleTemplateHost extends Omit<ModuleListState, "modules"> {
  onInsert: (modules: ModuleFormValue[], position: number) => void;
}

function openedMessage(opened: OpenedTemplate): string {
  if (opened.how === "downloaded") {
    return "Module template downloaded. Open it from your Downloads folder in Word.";
  }
  return opened.earlierCopyKept
    ? `Module template opened in Word as ${opened.fileName}. Your earlier template file was kept.`
    : "Module template opened in Word";
}

export function useModuleTemplate(host: ModuleTemplateHost) {
  const { getValues } = useFormContext<ModulesForm>();
  const [isOpening, setOpening] = useState(false);
  const [isProcessing, setProcessing] = useState(false);
  const [error, setError] = useState<string>();
  const pendingTarget = useRef<TemplateImportTarget>(undefined);

  // The list can change, or the step be left, while a file is being read.
  const currentHost = useRef<ModuleTemplateHost>(undefined);
  useEffect(() => {
    currentHost.current = host;
    return () => {
      currentHost.current = undefined;
    };
  });

  function fail(message: string) {
    setError(message);
    announce(`Error: ${message}`);
  }

  async function openModuleTemplate() {
    setError(undefined);
    setOpening(true);
    try {
      const missingAdvice = "Add module_template.docx to public/templates/ and rebuild.";
      announce(openedMessage(await openTemplate({ subject: "module", missingAdvice })));
    } catch (failure) {
      console.error("[Open Template]", failure);
      fail(messageOf(failure, "Failed to open template. Please try again."));
    }
    setOpening(false);
  }

  function fixTarget() {
    pendingTarget.current = chooseTemplateImportTarget(getValues("modules"), host.savedIds);
  }

  function applyImportedModules(target: TemplateImportTarget, imported: ModuleFormValue[]) {
    const now = currentHost.current;
    if (!now) return;
    const position = importPosition(target, { ...now, modules: getValues("modules") });
    now.onInsert(imported, position);
    announce(templateImportSummary(imported, position));
  }

  async function importModuleTemplateFile(file: File) {
    const target = pendingTarget.current;
    pendingTarget.current = undefined;
    if (!target) return;
    if (!isDocxFile(file)) return fail("Invalid file. Please upload a .docx template.");
    setError(undefined);
    setProcessing(true);
    announce("Processing uploaded template...");
    try {
      const { modules } = await moduleTemplateImport(file);
      applyImportedModules(target, importedModulesToForm(modules));
    } catch (failure) {
      fail(messageOf(failure, "Failed to parse template. Please check and try again."));
    }
    setProcessing(false);
  }

  return {
    isOpening,
    isProcessing,
    error,
    openModuleTemplate,
    fixTarget,
    importModuleTemplateFile,
  };
}
