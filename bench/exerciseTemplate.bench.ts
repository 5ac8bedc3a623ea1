import { expect, test } from "vitest";
import { docxPackage } from "@/assets/templates/docxPackage";
import { exerciseTemplateImport } from "@/authoring/templates/exercise/exerciseTemplateImport";
import { recordFigure } from "./support/figures.ts";

const numbers = (count: number) => Array.from({ length: count }, (_, index) => index + 1);

const stepLines = (step: number) =>
  ["TYPE: press_key", "KEY: Ctrl+S", "INSTRUCTION_PRE: First", "INSTRUCTION: Save it"].map(
    (line) => `STEP_${step}_${line}`,
  );

const exerciseLines = (exercise: number) =>
  [
    ...["KIND: actionBased", "QUESTION: Save", "SCORE: 1"],
    `WORKBOOK: ${exercise === 1 ? "starts" : "continues"}`,
    ...numbers(100).flatMap(stepLines),
  ].map((line) => `EXERCISE_${exercise}_${line}`);

test("the largest exercise template is read and checked without delay", async () => {
  const paragraphs = [
    "TOVALI_EXERCISE_TEMPLATE_VERSION: 2",
    ...numbers(200).flatMap(exerciseLines),
  ];
  const file = new Blob([docxPackage({ paragraphs })]);

  const start = performance.now();
  const { items } = await exerciseTemplateImport(file, { chapterId: "chapter" });
  const elapsedMs = performance.now() - start;

  recordFigure("Reading 200 exercises of 100 steps", elapsedMs, "ms", 2000);
  expect(items.flatMap((item) => (item.kind === "actionBased" ? item.steps : []))).toHaveLength(
    20_000,
  );
});
