import { FileText, Upload } from "lucide-react";
import { useRef } from "react";
import { useFormContext, useWatch } from "react-hook-form";
import { FileChooser } from "@/authoring/forms/FileChooser";
import layout from "@/authoring/forms/formLayout.module.css";
import { DOCX_ACCEPT } from "@/authoring/templates/templateFile";
import type { ModulesForm } from "@/authoring/wizard/modules/moduleValues";
import { Button } from "@/frame/controls/Button";
import { FieldError } from "@/frame/forms/FieldError";
import { FieldHint } from "@/frame/forms/FieldHint";
import { chooseTemplateImportTarget, templateImportHint } from "./importTarget";
import { type ModuleTemplateHost, useModuleTemplate } from "./useModuleTemplate";

const HINT_ID = "step2-module-template-hint";
const ERROR_ID = "step2-module-template-error";

export function ModuleTemplatePanel(host: ModuleTemplateHost) {
  const { isOpening, isProcessing, error, ...template } = useModuleTemplate(host);
  const chooser = useRef<HTMLInputElement>(null);
  const { control } = useFormContext<ModulesForm>();
  const modules = useWatch({ control, name: "modules" });

  return (
    <fieldset aria-label="Module template" className={layout.inset}>
      <div className={layout.row}>
        <Button
          id="step2-open-template"
          variant="secondary"
          icon={<FileText aria-hidden />}
          busy={isOpening}
          onClick={template.openModuleTemplate}
        >
          {isOpening ? "Opening..." : "Open Template in Word"}
        </Button>
        <Button
          id="step2-upload-template"
          variant="secondary"
          icon={<Upload aria-hidden />}
          busy={isProcessing}
          aria-label="Upload Filled Template"
          aria-describedby={error ? `${HINT_ID} ${ERROR_ID}` : HINT_ID}
          onClick={() => {
            template.fixTarget();
            chooser.current?.click();
          }}
        >
          {isProcessing ? "Processing..." : "Upload Filled Template"}
        </Button>
        <FileChooser
          ref={chooser}
          accept={DOCX_ACCEPT}
          onChoose={template.importModuleTemplateFile}
        />
      </div>
      <FieldHint id={HINT_ID}>
        {templateImportHint(chooseTemplateImportTarget(modules, host.savedIds))}
      </FieldHint>
      <FieldError id={ERROR_ID} silent>
        {error}
      </FieldError>
    </fieldset>
  );
}
