import type { ExerciseCustom, ExerciseRecord, TemplateData } from "@/data/records/exercise";

interface Kind {
  question: string;
  template: string;
  templateData?: TemplateData;
  custom?: ExerciseCustom;
}

const TYPING = "st-fill-in-the-blank";
const MISSING = "fill-in-the-blank-missing";
const CHOICE = "st-mcq-single";

export const KINDS = {
  listen: { question: "Listen to the word and type", template: TYPING },
  vowels: { question: "Missing Vowels", template: MISSING, templateData: { showVowels: false } },
  consonants: {
    question: "Missing Consonants",
    template: MISSING,
    templateData: { showVowels: true },
  },
  spot: { question: "Spot the right spelling", template: CHOICE },
  unscramble: {
    question: "Unscramble",
    template: TYPING,
    custom: { jumbleWord: true, unscrambleWord: true },
  },
} satisfies Record<string, Kind>;

/** One exercise as it is written down. */
export interface ExerciseSource {
  kind: keyof typeof KINDS;
  score: number;
  word: string;
  clue: string;
  /** The wrong choices of a "spot" exercise; related words for the other kinds. */
  others: string[];
  /** In place of the kind's own task title. */
  question?: string;
  questionNumber?: string;
}

export function toExerciseRecord(id: string, source: ExerciseSource): ExerciseRecord {
  const { question, template, templateData, custom }: Kind = KINDS[source.kind];
  const { word, others, questionNumber } = source;
  const isChoice = template === CHOICE;
  return {
    id,
    question: source.question ?? question,
    description: source.clue,
    data: {
      score: source.score,
      template,
      templateData: isChoice
        ? { type: template, correct: [word], incorrect: others }
        : { wordsToBlank: others, type: template, correct: [word], ...templateData },
      custom: {
        itext: `Listen to the word and then ${isChoice ? "select" : "type in"} your answer.`,
        ...(questionNumber ? { questionNumber } : {}),
        showListen: true,
        ...custom,
      },
    },
  };
}
