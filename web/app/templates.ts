import { SPELLING_LEARN_TEMPLATE, type TemplateTable } from "@/frame/templates/templateRegistry";
import { afterSignIn } from "./onDemand";
import { spellingScreen } from "./spellingScreen";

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
const DynamicAnswer = afterSignIn(
  () => import("@/player/widgets/TextAnswerExerciseTemplate"),
  "DynamicAnswerExerciseTemplate",
);

export const templates: TemplateTable = {
  answerWidgets: {
    "mcq-single": SingleChoice,
    "true-false": SingleChoice,
    "mcq-multiple": MultipleChoice,
    "text-answer": TextAnswer,
    "dynamic-answer": DynamicAnswer,
    "system-action": SystemAction,
  },

  exerciseScreens: {
    "st-fill-in-the-blank": spellingScreen("TypedWordTemplate"),
    "fill-in-the-blank-missing": spellingScreen("MissingLettersTemplate"),
    "st-mcq-single": spellingScreen("SpellingChoiceTemplate"),
    "st-sentence-typing": spellingScreen("SentenceTemplate"),
    "st-dropdown": spellingScreen("DropdownTemplate"),
    [SPELLING_LEARN_TEMPLATE]: spellingScreen("SpellingLearnExercise"),
  },

  screens: {
    STDashboardCourse: spellingScreen("SpellingDashboard"),
    STDashboardModule: spellingScreen("SpellingDashboard"),
    "st-exercise-result": spellingScreen("SpellingResultScreen"),
    "st-self-evaluation-result": spellingScreen("SelfEvaluationResult"),
  },
};
