import type common from "@/assets/locales/en/common.json";

type Texts = typeof common.keyboardHelp;

/** The ids are also the keys of the headings and descriptions in the catalogs. */
export interface ShortcutGroup {
  id: keyof Texts["groups"];
  availability: "all" | "desktop";
  shortcuts: { id: keyof Texts["actions"]; keys: string }[];
}

/** What the help sheet lists. Each screen registers its shortcuts itself. */
export const keyboardShortcutGroups: ShortcutGroup[] = [
  {
    id: "commonLearner",
    availability: "desktop",
    shortcuts: [
      { id: "learner-back", keys: "Alt + B" },
      { id: "continue-learning", keys: "Alt + C" },
      { id: "activate-learn-mode", keys: "Alt + L" },
      { id: "activate-test-mode", keys: "Alt + T" },
      { id: "focus-course-search", keys: "Ctrl + E" },
      { id: "dismiss-dialog", keys: "Escape" },
      { id: "focus-toggle-f6", keys: "F6" },
    ],
  },
  {
    id: "exercisePage",
    availability: "desktop",
    shortcuts: [
      { id: "open-environment-file", keys: "Alt + Enter" },
      { id: "open-files", keys: "Alt + Shift + Enter" },
      { id: "submit-answer", keys: "Alt + S" },
      { id: "skip-question", keys: "Alt + O" },
      { id: "next-question", keys: "Alt + N" },
      { id: "previous-question", keys: "Alt + P" },
      { id: "review-skipped", keys: "Alt + Shift + O" },
      { id: "finish-exercise", keys: "Alt + F" },
      { id: "view-resources", keys: "Alt + V" },
      { id: "focus-answer-input", keys: "Alt + I" },
    ],
  },
  {
    id: "guidedMode",
    availability: "desktop",
    shortcuts: [
      { id: "guided-play-instruction", keys: "Alt + Shift + J" },
      { id: "guided-skip-instruction", keys: "Alt + Shift + U" },
      { id: "guided-close-panel", keys: "Alt + Shift + K" },
    ],
  },
  {
    id: "spellingTool",
    availability: "all",
    shortcuts: [
      { id: "st-play-audio", keys: "Alt + A" },
      { id: "st-focus-answer-input", keys: "Alt + I" },
      { id: "st-submit-answer", keys: "Alt + S" },
      { id: "st-go-to-dashboard", keys: "Alt + H" },
      { id: "st-focus-search", keys: "Alt + Q" },
      { id: "st-open-recent", keys: "Alt + R" },
      { id: "st-open-improvement", keys: "Alt + O" },
      { id: "st-open-suggestion", keys: "Alt + U" },
      { id: "st-open-self-evaluation", keys: "Alt + E" },
      { id: "st-open-settings", keys: "Alt + G" },
      { id: "st-choose-mode", keys: "Alt + L / Alt + T" },
      { id: "st-start-self-evaluation", keys: "Alt + V" },
      { id: "st-skip-self-evaluation", keys: "Alt + X" },
      { id: "st-results-continue", keys: "Alt + Shift + C" },
      { id: "st-continue-forward", keys: "Alt + Right Arrow" },
    ],
  },
];
