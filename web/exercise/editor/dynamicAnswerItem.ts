import type {
  AnswerSource,
  CompareSpec,
  DynamicInputKind,
  ExerciseRecord,
} from "@/data/records/exercise";
import {
  cleanProbeConfig,
  defaultProbeConfig,
  formProbeConfig,
} from "@/exercise/probes/probeConfig";
import {
  DEFAULT_PROBE_TYPE,
  probeDescriptorOf,
  probeTypeOrDefault,
} from "@/exercise/probes/probeDescriptors";
import { commonFieldsOf, type DynamicAnswerItem } from "./editorItem";

/** A dynamic-answer exercise as the editing form holds it. */
export type DynamicAnswerFields = Omit<DynamicAnswerItem, "kind">;

export interface DynamicAnswerPayload extends Omit<DynamicAnswerFields, "probeType" | "config"> {
  answerSource: AnswerSource;
  compare: CompareSpec;
  inputKind: DynamicInputKind;
}

export function blankDynamicItem(id: string): DynamicAnswerFields {
  return {
    id,
    question: "",
    description: "",
    score: "",
    notes: "",
    probeType: DEFAULT_PROBE_TYPE,
    config: defaultProbeConfig(DEFAULT_PROBE_TYPE),
  };
}

export function dynamicEditorItem(record: ExerciseRecord): DynamicAnswerFields {
  const source = record.data.templateData?.answerSource;
  const { probeType, configSchema } = probeDescriptorOf(probeTypeOrDefault(source?.probeType));
  return {
    ...commonFieldsOf(record),
    probeType,
    config: formProbeConfig(configSchema, source?.config ?? {}),
  };
}

export function dynamicAnswerPayload(item: DynamicAnswerFields): DynamicAnswerPayload {
  const { id, question = "", description = "", score = "", notes = "", orderIndex } = item;
  const probe = probeDescriptorOf(probeTypeOrDefault(item.probeType));
  return {
    id,
    question,
    description,
    score: String(score),
    notes,
    answerSource: {
      kind: "probe",
      probeType: probe.probeType,
      config: cleanProbeConfig(probe.configSchema, item.config),
      platform: probe.platform,
    },
    compare: probe.defaultCompare,
    inputKind: probe.inputKind,
    ...(orderIndex !== undefined && { orderIndex }),
  };
}
