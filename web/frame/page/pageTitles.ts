export const appDisplayName = "Tovali 2.0";

export const PageTitles = {
  EXERCISE: "Quarnelight Solution – Exercise",
  CHAPTER: "Quarnelight Solution – Chapter",
  MODULE: "Quarnelight Solution – Module",
  COURSE: "Course Details",
  COURSE_PAGE: "Quarnelight Solution – Course",
  REGISTER: "Quarnelight Solution – Register",
  FORGOTPASSWORD: "Quarnelight Solution – Forgot Password",
  EMAIL_VERIFICATION: "Quarnelight Solution – Email Verification",
  SCORE: "Quarnelight Solution – Score",
  PROFILE: "Quarnelight Solution – Profile",
  EDIT_PROFILE: "Quarnelight Solution – Edit Profile",
  REQUEST_ACCOUNT_DELETION: "Delete Your Tovali 2.0 Account",
} as const;

/** A title as it is shown and spoken. */
export function stripBrandPrefix(title: string): string {
  const trimmed = title.trim();
  return trimmed.replace(/^Quarnelight Solution\s*[-–]\s*/i, "") || trimmed || appDisplayName;
}

export function formatExercisePageTitle(
  base?: string | null,
  chapterTitle?: string | null,
  modeLabel?: string | null,
): string {
  const mode = modeLabel?.trim() ? ` (${modeLabel.trim()})` : "";
  const chapter = chapterTitle?.trim() ? ` — ${chapterTitle.trim()}` : "";
  return (base?.trim() || "Exercise") + mode + chapter;
}
