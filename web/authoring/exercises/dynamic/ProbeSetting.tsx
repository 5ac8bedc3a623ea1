import { ExplainedCheckbox } from "@/authoring/exercises/item/ExplainedCheckbox";
import type { ItemEditorProps } from "@/authoring/exercises/item/itemEditorProps";
import { FormSelectField } from "@/authoring/forms/FormSelectField";
import { FormTextField } from "@/authoring/forms/FormTextField";
import layout from "@/authoring/forms/formLayout.module.css";
import type { DynamicAnswerItem } from "@/exercise/editor/editorItem";
import type { ProbeSettingField } from "@/exercise/probes/probeDescriptors";
import { FieldHint } from "@/frame/forms/FieldHint";

interface ProbeSettingProps extends ItemEditorProps<DynamicAnswerItem> {
  setting: ProbeSettingField;
}

export function ProbeSetting({ setting, item, path, idSuffix, change }: ProbeSettingProps) {
  const { name, type, label, help, placeholder, options = [] } = setting;
  if (type === "boolean") {
    return (
      <ExplainedCheckbox
        id={`dynamic-${name}-${idSuffix}`}
        label={label}
        help={help}
        checked={item.config[name] === true}
        onChange={(checked) => change({ config: { ...item.config, [name]: checked } })}
      />
    );
  }
  const helpId = `dynamic-${name}-help-${idSuffix}`;
  const field = { name: `${path}.config.${name}`, label, describedBy: helpId };
  return (
    <div className={layout.group}>
      {type === "select" ? (
        <FormSelectField {...field} options={options} />
      ) : (
        <FormTextField {...field} placeholder={placeholder} />
      )}
      <FieldHint id={helpId}>{help}</FieldHint>
    </div>
  );
}
