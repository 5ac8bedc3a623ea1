/** The keys pressed for one step of an action exercise; step -1 stands for the whole of it. */
export interface StepAnswer {
  stepIdx: number;
  keys: string[][];
}

/** An option id or a text, several option ids, or the steps of an action exercise. */
export type UserAnswer = string | string[] | StepAnswer[];

/** How one exercise stands in a session. */
export interface ExerciseStatus {
  exerciseId: string;
  attempts: number;
  userAnswer: UserAnswer | null;
  /** What a desktop probe found when the answer was checked. */
  expectedAnswer?: unknown;
  isSkipped: boolean;
  isCorrect: boolean;
  showAnswer: boolean;
  isCompleted: boolean;
  isLocked?: boolean;
  nonValidated?: boolean;
  validationSkipped?: boolean;
}
