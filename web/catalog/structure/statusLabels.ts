/** How each progress status is shown: its text in the "course" catalog and its badge. */
export const STATUS_PILLS = {
  notStarted: { label: "module.statusNotStarted", variant: "neutral" },
  inProgress: { label: "module.statusInProgress", variant: "info" },
  completed: { label: "module.statusCompleted", variant: "success" },
} as const;

export const ORDINAL_SUFFIXES = {
  rootModule: "ordinalSuffixModule",
  submodule: "ordinalSuffixSubmodule",
  chapter: "ordinalSuffixChapter",
} as const;
