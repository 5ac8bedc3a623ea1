import type { TemplateTable } from "@/frame/templates/templateRegistry";
import { afterSignIn } from "./onDemand";

const MultipleChoice = afterSignIn(
  () => import("@/player/widgets/MultipleChoiceExerciseTemplate"),
  "MultipleChoiceExerciseTemplate",
);
const SingleChoice = afterSignIn(
  () => import("@/player/widgets/SingleChoiceExerciseTemplate"),
  "SingleChoiceExerciseTemplate",
);
const SystemAction = afterSignIn(
  () => import("@/player/widgets/SystemActionExerciseTemplate"),
  "SystemActionExerciseTemplate",
);
const TextAnswer = afterSignIn(
  () => import("@/player/widgets/TextAnswerExerciseTemplate"),
  "TextAnswerExerciseTemplate",
);

export const templates: TemplateTable = {
  answerWidgets: {
    "mcq-single": SingleChoice,
    "true-false": SingleChoice,
    "mcq-multiple": MultipleChoice,
    "text-answer": TextAnswer,
    "dynamic-answer": TextAnswer,
    "system-action": SystemAction,
  },

  exerciseScreens: {},

  screens: {},
};
