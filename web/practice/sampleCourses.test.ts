import { readdirSync, readFileSync } from "node:fs";
import { expect, it } from "vitest";
import type { ActionStep } from "@/data/records/actionStep";
import type { SystemPreStep } from "@/data/records/exercise";
import { environmentFileOf, targetFileNameOf } from "@/exercise/files/preSteps";
import { testExercise } from "@/exercise/model/testExercises";
import { isProbeType } from "@/exercise/probes/probeDescriptors";
import { stepKeys } from "@/exercise/steps/stepKeys";
import { isInstructionStep, isKeyStep, isTypingStep } from "@/exercise/steps/stepKinds";
import { compareFiles } from "./comparison/compareFiles";
import { resolveWorkspaceRoot, workspaceGroupIdOf } from "./workspaces/workspace";

// The courses that the local server publishes at its first start.
const SAMPLES = new URL("../../server/samples/", import.meta.url);

interface SampleExercise {
  id: string;
  kind: string;
  steps?: ActionStep[];
  systemPreSteps?: SystemPreStep[];
  workspaceGroupId?: string;
  workspaceRootExerciseId?: string;
  subQuestion?: unknown;
  answerSource?: { probeType: string };
}

const chapters = readdirSync(new URL("courses/", SAMPLES)).flatMap((course) => {
  const folder = new URL(`courses/${course}/chapters/`, SAMPLES);
  return readdirSync(folder).map(
    (file): SampleExercise[] => JSON.parse(readFileSync(new URL(file, folder), "utf8")).exercises,
  );
});
const media = (mediaKey = "") => readFileSync(new URL(`media/${mediaKey}`, SAMPLES));

function actionExercisesOf(chapter: SampleExercise[]) {
  return chapter
    .filter(({ kind }) => kind === "actionBased")
    .map(({ id, steps = [], systemPreSteps = [], workspaceGroupId, workspaceRootExerciseId }) => ({
      ...testExercise(
        "system-action",
        { steps },
        { id, workspaceGroupId, workspaceRootExerciseId },
      ),
      systemPreSteps,
    }));
}

it("asks only for keys that have a name, and brings every file that it names", () => {
  for (const exercise of chapters.flatMap(actionExercisesOf)) {
    const steps = exercise.data.templateData.steps ?? [];
    const unnamed = steps.filter((step) => !isInstructionStep(step) && !stepKeys(step)[0]);
    expect(unnamed, exercise.id).toEqual([]);
    for (const preStep of exercise.systemPreSteps) {
      for (const key of [preStep.environmentMediaKey, preStep.referenceMediaKey]) {
        if (key) expect(() => media(key), key).not.toThrow();
      }
    }
  }
});

it("sets each task a target that differs from its start only where the task says", async () => {
  const changed: Record<string, string[]> = {};
  for (const chapter of chapters) {
    const allExercises = actionExercisesOf(chapter);
    for (const [index, exercise] of allExercises.entries()) {
      const targetFileName = targetFileNameOf(exercise);
      if (!targetFileName) continue;
      const targetStep = exercise.systemPreSteps.find((step) => step.targetMediaKey);
      const { rootExercise, envFilename = "" } = resolveWorkspaceRoot({ exercise, allExercises });
      // A question that continues a workbook starts from what the one before it should have left.
      const before =
        rootExercise === exercise
          ? undefined
          : allExercises
              .slice(0, index)
              .findLast((it) => workspaceGroupIdOf(it) === workspaceGroupIdOf(exercise));
      const startStep = (before ?? rootExercise).systemPreSteps?.find((step) =>
        before ? step.targetMediaKey : step.environmentMediaKey,
      );
      const report = await compareFiles({
        envFileName: envFilename,
        targetFileName,
        envBytes: media(before ? startStep?.targetMediaKey : startStep?.environmentMediaKey),
        targetBytes: media(targetStep?.targetMediaKey),
      });
      changed[exercise.id] = report.differences
        .filter(({ severity }) => severity === "blocking")
        .map(({ location }) => location);
    }
  }
  expect(changed).toEqual({
    "writing-correct-a-slip": ["line 2"],
    "copying-move-a-line": ["paragraph 2", "paragraph 3"],
    "cells-enter-a-cost": ["Budget!B4"],
    "cells-add-up": ["Budget!B5"],
  });
});

it("has practice of every kind that the program offers", () => {
  const exercises = chapters.flat();
  const steps = exercises.flatMap(({ steps = [] }) => steps);
  const targets = chapters
    .flatMap(actionExercisesOf)
    .map((exercise) => targetFileNameOf(exercise)?.split(".").at(-1));
  const probes = exercises.flatMap(({ answerSource }) => answerSource?.probeType ?? []);
  expect({
    typing: steps.some(isTypingStep),
    key: steps.some(isKeyStep),
    instruction: steps.some(isInstructionStep),
    named: steps.some((step) => typeof step === "string"),
    targets: ["txt", "docx", "xlsx"].every((kind) => targets.includes(kind)),
    sharedWorkbook: exercises.some(
      (it) => it.workspaceRootExerciseId && it.workspaceRootExerciseId !== it.id,
    ),
    reusedFile: chapters.flatMap(actionExercisesOf).some((it) => environmentFileOf(it)?.isReused),
    followUpQuestion: exercises.some(({ subQuestion }) => subQuestion),
    probes: probes.length > 0 && probes.every(isProbeType),
  }).toEqual({
    typing: true,
    key: true,
    instruction: true,
    named: true,
    targets: true,
    sharedWorkbook: true,
    reusedFile: true,
    followUpQuestion: true,
    probes: true,
  });
});
