export interface Topic {
  /** The folder in topics/ that holds the files level-1.txt to level-5.txt. */
  folder: string;
  title: string;
  description?: string;
  levels: { title: string; description?: string }[];
  /** Ids that the topic lists after its levels, and that have no module. */
  unusedLevels?: number;
}

const LEVELS = ["One", "Two", "Three", "Four", "Five"].map((number) => ({
  title: `Level ${number}`,
}));

export const TOPICS: Topic[] = [
  {
    folder: "education",
    title: "Education",
    description: "This module covers the words used in school and college education.",
    levels: [
      { title: "Level one", description: "Words of five letters or less, for grade two or below." },
      { title: "Level Two", description: "Words for grades three to five." },
      { title: "Level Three", description: "Words for grades six to eight." },
      { title: "Level Four", description: "Words for grades nine to twelve." },
      { title: "Level Five", description: "Words for college students." },
    ],
    unusedLevels: 1,
  },
  { folder: "life-skills", title: "Life Skills", levels: LEVELS },
  { folder: "jobs-and-career", title: "Jobs and Career", levels: LEVELS },
];
