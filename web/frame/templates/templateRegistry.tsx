import {
  type ComponentType,
  createContext,
  type ReactElement,
  useCallback,
  useContext,
} from "react";
import type { UserAnswer } from "@/data/records/answer";
import type { ExerciseRecord } from "@/data/records/exercise";

export interface AnswerWidgetProps {
  exercise: ExerciseRecord;
  userAnswer?: UserAnswer | null;
  onAnswerChange?: (answer: string | string[]) => void;
  onRequestSubmit?: () => void;
  isCompleted?: boolean;
  showAnswer?: boolean;
  isCorrect?: boolean | null;
  isDisabled?: boolean;
  questionDescribedById?: string;
  /** A new value draws the group of options afresh. */
  optionGroupResetKey?: string | number;
}

type WidgetState = Omit<AnswerWidgetProps, "exercise">;

/** The component for each template name that a course's records can carry. */
export interface TemplateTable {
  answerWidgets: Record<string, ComponentType<AnswerWidgetProps>>;
  /** Whole screens for one exercise of a template course. */
  exerciseScreens: Record<string, ComponentType<{ exercise: ExerciseRecord }>>;
  /** Course, module, chapter and score screens. */
  screens: Record<string, ComponentType>;
}

/** The name under which the spelling course registers its learn provider and what that wraps. */
export const SPELLING_LEARN_TEMPLATE = "st-learn-exercise";

export const TemplateTableContext = createContext<TemplateTable | null>(null);

// Names come from course data, so "constructor" must find nothing.
const lookUp = <T,>(rows: Record<string, T> | undefined, name: string) =>
  rows && Object.hasOwn(rows, name) ? rows[name] : undefined;

/** Gives `renderExerciseTemplate`: the element for a template name, or null for an unknown one. */
export function useRenderTemplate() {
  const table = useContext(TemplateTableContext);
  return useCallback(
    (
      name: string | null | undefined,
      exercise?: ExerciseRecord | null,
      state?: WidgetState,
    ): ReactElement | null => {
      if (!name) return null;
      const Screen = lookUp(table?.screens, name);
      if (Screen) return <Screen />;
      if (!exercise) return null;
      const ExerciseScreen = lookUp(table?.exerciseScreens, name);
      if (ExerciseScreen) return <ExerciseScreen key={exercise.id} exercise={exercise} />;
      const Widget = lookUp(table?.answerWidgets, name);
      return Widget ? <Widget {...state} exercise={exercise} /> : null;
    },
    [table],
  );
}
