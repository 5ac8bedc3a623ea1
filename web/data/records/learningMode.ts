export const LEARNING_MODES = ["learn", "test"] as const;

export type LearningMode = (typeof LEARNING_MODES)[number];

export function normaliseMode(value: unknown): LearningMode {
  return value === "test" ? "test" : "learn";
}
