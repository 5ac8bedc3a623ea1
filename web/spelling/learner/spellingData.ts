import { SPELLING_COURSE_ID } from "@/data/records/course";
import type { LearningMode } from "@/data/records/learningMode";
import type { UserRecord } from "@/data/records/user";
import { courseCustomData } from "@/data/users/productProps";
import type { UserActor } from "@/state/user/userMachine";
import { whenUserIdle } from "@/state/user/whenUserIdle";

/** Lowest first. */
export const SPELLING_LEVELS = ["Beginner", "Intermediate", "Advance"] as const;

export type SpellingLevel = (typeof SPELLING_LEVELS)[number];

export type SelfEvaluationStatus = "pending" | "skipped" | "completed";

export type SubViewName = "recent" | "improvement" | "suggestion";

export interface SpellingSettings {
  /** The root text size in pixels. */
  currentFontSize: number;
  pitch: number;
  rate: number;
  volume: number;
  /** A voice's name or language tag. */
  selectedVoice: string;
}

/** What the spelling course keeps in the learner's record. */
export interface SpellingCourseData {
  mode?: LearningMode;
  userLevel?: SpellingLevel;
  selfEvaluationStatus?: SelfEvaluationStatus;
  /** The sub-view from which the current work was opened. */
  stateOfDashboard?: SubViewName | "";
  settings?: Partial<SpellingSettings>;
  interest?: string[];
}

export function spellingDataOf(user: UserRecord | null | undefined): SpellingCourseData {
  return courseCustomData(user, SPELLING_COURSE_ID);
}

/** Merges the changes in. Once that has ended, well or not, gives the data that screens now read. */
export async function storeSpellingData(userActor: UserActor, changes: SpellingCourseData) {
  userActor.send({ type: "ADD_CUSTOM_DATA", courseId: SPELLING_COURSE_ID, data: { ...changes } });
  return spellingDataOf((await whenUserIdle(userActor)).context.user);
}
