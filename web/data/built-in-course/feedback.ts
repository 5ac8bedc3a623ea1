import type { SpellingFeedbackSet } from "@/data/records/course";

const entry = (title: string, itext: string, button = "Continue") => ({ title, itext, button });

const PRAISE = [
  entry("Well done!", "That's correct! Keep up the great work!"),
  entry("Great job!", "You got it right. Well done!"),
  entry("Excellent!", "You're on the right track!"),
];

export const SPELLING_FEEDBACK: SpellingFeedbackSet = {
  test: {
    correct: PRAISE,
    incorrect: [
      entry("Nice try!", "That was a tough one. Let's keep going!"),
      entry("Not quite.", "That wasn't the right answer. Let's keep going!"),
      entry("Incorrect", "Mistakes help you grow. Let's keep going!"),
    ],
  },
  learn: {
    correct: PRAISE,
    incorrect: [
      entry("Nice try!", "That was a tough one. Take another look and try again.", "Try Again"),
      entry("Not quite.", "You got it wrong, but don't worry—let's go over it again.", "Retry"),
      entry(
        "Incorrect",
        "Oops! Review the material once more to improve your understanding.",
        "Try Again",
      ),
    ],
  },
};
