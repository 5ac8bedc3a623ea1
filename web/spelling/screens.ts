// The entry of the course's one bundle: no screen waits for its code in the middle of a test.
export { SpellingDashboard } from "./dashboard/SpellingDashboard";
export { SpellingLearnExercise } from "./learn/SpellingLearnExercise";
export { SelfEvaluationResult } from "./results/SelfEvaluationResult";
export { SpellingResultScreen } from "./results/SpellingResultScreen";
export { SpellingResultView } from "./results/SpellingResultView";
export { DropdownTemplate } from "./templates/DropdownTemplate";
export { MissingLettersTemplate } from "./templates/MissingLettersTemplate";
export { SentenceTemplate } from "./templates/SentenceTemplate";
export { SpellingChoiceTemplate } from "./templates/SpellingChoiceTemplate";
export { TypedWordTemplate } from "./templates/TypedWordTemplate";
export { SpellingToolCourseWorkflowProvider } from "./workflow/SpellingToolCourseWorkflowProvider";
