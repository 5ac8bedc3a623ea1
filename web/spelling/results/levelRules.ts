import type { LearningMode } from "@/data/records/learningMode";
import { SPELLING_LEVELS, type SpellingLevel } from "@/spelling/learner/spellingData";

const WRONG_ANSWERS_TO_DROP = 5;

interface ChapterResult {
  mode: LearningMode;
  chapterTitle: string;
  userLevel: SpellingLevel | undefined;
  correct: number;
  total: number;
}

export interface LevelChange {
  levelToUpdate?: SpellingLevel;
  message: string;
}

export function levelChangeForResult(result: ChapterResult): LevelChange {
  const { mode, userLevel = "Beginner", correct, total } = result;
  if (mode === "learn") {
    return { message: "You have successfully completed Learn mode of this chapter!" };
  }
  const title = `"${result.chapterTitle}"`;
  const rank = Math.max(0, SPELLING_LEVELS.indexOf(userLevel));

  if (total - correct >= WRONG_ANSWERS_TO_DROP) {
    const lower = SPELLING_LEVELS[rank - 1];
    const message = lower
      ? `You got most questions wrong in ${title}. We're downgrading your level to "${lower}" to help reinforce the basics. Give it another go!`
      : `You attempted all questions in ${title} but struggled. Don’t worry—keep practicing to get better!`;
    return { levelToUpdate: lower, message };
  }
  if (total > 0 && correct === total) {
    const higher = SPELLING_LEVELS[rank + 1];
    const message = higher
      ? `Awesome! You got most questions correct in ${title}. We’re upgrading your level to "${higher}"—keep up the great work!`
      : `You passed ${title} with flying colors! Great job maintaining your Advanced level.`;
    return { levelToUpdate: higher, message };
  }
  return { message: `You've completed ${title}. Keep going—you’re doing great!` };
}

/** The level at which the self-evaluation places a learner. */
export function placementLevel(score: number, maxScore: number): SpellingLevel {
  const percent = maxScore > 0 ? Math.trunc(Number(((100 * score) / maxScore).toFixed(2))) : 0;
  if (percent < 50) return "Beginner";
  return percent < 80 ? "Intermediate" : "Advance";
}
