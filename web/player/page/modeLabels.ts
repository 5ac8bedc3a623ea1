import type { LearningMode } from "@/data/records/learningMode";

export const MODE_LABELS: Record<LearningMode, string> = { learn: "Learn Mode", test: "Test Mode" };
