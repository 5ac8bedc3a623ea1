import type { TemplateTable } from "@/frame/templates/templateRegistry";
import { MultipleChoiceExerciseTemplate } from "@/player/widgets/MultipleChoiceExerciseTemplate";
import { SingleChoiceExerciseTemplate } from "@/player/widgets/SingleChoiceExerciseTemplate";
import { SystemActionExerciseTemplate } from "@/player/widgets/SystemActionExerciseTemplate";
import { TextAnswerExerciseTemplate } from "@/player/widgets/TextAnswerExerciseTemplate";

export const templates: TemplateTable = {
  answerWidgets: {
    "mcq-single": SingleChoiceExerciseTemplate,
    "true-false": SingleChoiceExerciseTemplate,
    "mcq-multiple": MultipleChoiceExerciseTemplate,
    "text-answer": TextAnswerExerciseTemplate,
    "dynamic-answer": TextAnswerExerciseTemplate,
    "system-action": SystemActionExerciseTemplate,
  },

  exerciseScreens: {},

  screens: {},
};
