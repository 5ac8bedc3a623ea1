import { useEffect, useRef } from "react";
import { fieldRules } from "@/authoring/exercises/checks/fieldRules";
import type { ItemEditorProps } from "@/authoring/exercises/item/itemEditorProps";
import { NotesField } from "@/authoring/exercises/item/NotesField";
import { FormSelectField } from "@/authoring/forms/FormSelectField";
import layout from "@/authoring/forms/formLayout.module.css";
import type { DynamicAnswerItem } from "@/exercise/editor/editorItem";
import { isAlwaysPassProbe } from "@/exercise/model/nonValidated";
import { defaultProbeConfig } from "@/exercise/probes/probeConfig";
import { allProbeDescriptors, probeDescriptorOf } from "@/exercise/probes/probeDescriptors";
import { ProbeSetting } from "./ProbeSetting";

const PROBES = allProbeDescriptors().map(({ probeType, label }) => ({ value: probeType, label }));

export function DynamicAnswerEditor(props: ItemEditorProps<DynamicAnswerItem>) {
  const { item, path, change } = props;
  const { probeType } = item;

  const configuredType = useRef(probeType);
  useEffect(() => {
    if (!probeType || probeType === configuredType.current) return;
    configuredType.current = probeType;
    change({ config: defaultProbeConfig(probeType) });
  });

  return (
    <div className={layout.inset}>
      <FormSelectField
        name={`${path}.probeType`}
        label="Probe type"
        placeholder="Select a probe"
        options={PROBES}
        rules={fieldRules.probeType}
      />
      {probeDescriptorOf(probeType)?.configSchema.map((setting) => (
        <ProbeSetting key={setting.name} {...props} setting={setting} />
      ))}
      <p className={layout.note}>
        {isAlwaysPassProbe(probeType)
          ? "Any non-empty learner answer is accepted as correct. No probe runs at submission time."
          : "The correct answer is calculated on the learner's machine at submission time. No answer is stored with this exercise."}
      </p>
      <NotesField path={path} />
    </div>
  );
}
