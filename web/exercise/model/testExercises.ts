import type { ExerciseCustom, ExerciseRecord, TemplateData } from "@/data/records/exercise";

/** For tests: the smallest exercise of a template, worth two marks. */
export function testExercise(
  template: string,
  templateData: TemplateData = {},
  { id = "q1", ...custom }: ExerciseCustom & { id?: string } = {},
): ExerciseRecord {
  return { id, question: `Question ${id}`, data: { score: 2, template, templateData, custom } };
}
