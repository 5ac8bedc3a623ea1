import { expect, it } from "vitest";
import type { ExerciseStatus } from "@/data/records/answer";
import { testExercise } from "@/exercise/model/testExercises";
import { freshStatus } from "@/state/session/exerciseStatus";
import { canOpenFiles, showsStartAttempt } from "./openFilesPolicy";

const status = (change: Partial<ExerciseStatus>) => ({
  ...freshStatus(testExercise("system-action")),
  ...change,
});
const finished = [
  status({ isCorrect: true }),
  status({ validationSkipped: true }),
  status({ attempts: 3 }),
];
const unfinished = [undefined, status({ attempts: 2 }), status({ isSkipped: true })];

it.each([
  ["a workspace and references", { hasEnvironmentFile: true, hasReferenceFile: true }, true],
  ["a workspace alone", { hasEnvironmentFile: true }, true],
  [
    "a workspace that is judged against a target",
    { hasEnvironmentFile: true, hasTargetFile: true },
    false,
  ],
  ["references beside a target", { hasReferenceFile: true, hasTargetFile: true }, true],
  ["no files", {}, false],
])("Open Files is offered for %s: %s, once the question is finished", (_, files, offered) => {
  const all = {
    hasEnvironmentFile: false,
    hasReferenceFile: false,
    hasTargetFile: false,
    ...files,
  };
  expect(finished.map((it) => canOpenFiles(it, all))).toEqual(finished.map(() => offered));
  expect(unfinished.map((it) => canOpenFiles(it, all))).toEqual(unfinished.map(() => false));
});

it("offers Start Attempt unless there is nothing to open and nothing to check", () => {
  const files = [
    { hasEnvironmentFile: false, hasReferenceFile: false, skipValidationEnabled: true },
    { hasEnvironmentFile: false, hasReferenceFile: false, skipValidationEnabled: false },
    { hasEnvironmentFile: true, hasReferenceFile: false, skipValidationEnabled: true },
    { hasEnvironmentFile: false, hasReferenceFile: true, skipValidationEnabled: true },
  ];
  expect(files.map(showsStartAttempt)).toEqual([false, true, true, true]);
});
