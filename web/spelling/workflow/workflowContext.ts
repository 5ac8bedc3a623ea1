import { createContext, useContext, useEffect } from "react";
import type { SelfEvaluationStatus } from "@/spelling/learner/spellingData";
import { logCourseNav } from "@/state/template-course/courseNavLog";

export type SpellingScreen = "dashboard" | "self-evaluation-welcome" | "sub-view";

export interface SpellingWorkflow {
  status: SelfEvaluationStatus;
  showsWelcome: boolean;
  registerActiveScreen(screen: SpellingScreen | null): void;
  /** Keeps the welcome away at once, before the skip is stored. */
  markSessionSkipped(): void;
  returnToSelfEvaluation(): void;
}

export const SpellingWorkflowContext = createContext<SpellingWorkflow | null>(null);

export const logWorkflow = (message: string) =>
  logCourseNav("SpellingToolCourseWorkflowProvider", message);

function useWorkflow(caller: string): SpellingWorkflow {
  const workflow = useContext(SpellingWorkflowContext);
  if (workflow) return workflow;
  throw new Error(`${caller} must be used within SpellingToolCourseWorkflowProvider`);
}

export function useSpellingToolCourseWorkflow(): SpellingWorkflow {
  return useWorkflow("useSpellingToolCourseWorkflow");
}

/** Tells the workflow which screen Back would leave. */
export function useRegisterSpellingToolCourseScreen(screen: SpellingScreen): void {
  const { registerActiveScreen } = useWorkflow("useRegisterSpellingToolCourseScreen");
  useEffect(() => {
    logCourseNav("STDashboardModule", "registerActiveScreen", { screen });
    registerActiveScreen(screen);
    return () => registerActiveScreen(null);
  }, [registerActiveScreen, screen]);
}
