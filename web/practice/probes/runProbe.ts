import type { ExerciseRecord } from "@/data/records/exercise";
import { isProbeType, type ProbeType, type ProbeValue } from "@/exercise/probes/probeDescriptors";
import { desktopProbes } from "./desktopProbes";
import { type Probe, ProbeRun, ProbeUnsupportedError } from "./probe";
import { specialFolderProbes } from "./specialFolderProbes";
import { taskbarProbes } from "./taskbarProbes";

const PROBES: Record<ProbeType, Probe> = {
  ALWAYS_PASS: async () => "",
  ...desktopProbes,
  ...taskbarProbes,
  ...specialFolderProbes,
};

/** Reads the expected answer of a dynamic-answer exercise from the learner's own desktop. */
export async function runProbe(exercise: ExerciseRecord): Promise<ProbeValue> {
  const source = exercise.data.templateData?.answerSource;
  if (source?.kind !== "probe") {
    throw new ProbeUnsupportedError("dynamic-answer exercise is missing a probe answerSource");
  }
  if (!isProbeType(source.probeType)) {
    throw new ProbeUnsupportedError(`No probe registered for "${source.probeType}"`);
  }
  return PROBES[source.probeType](new ProbeRun(source.probeType, source.config ?? {}));
}
