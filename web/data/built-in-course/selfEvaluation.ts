import { type ExerciseSource, KINDS } from "./exerciseKinds";

const typed = (
  kind: ExerciseSource["kind"],
  score: number,
  word: string,
  clue: string,
): ExerciseSource => ({
  kind,
  score,
  word,
  clue,
  others: [""],
  question: kind === "listen" ? `${KINDS.listen.question}.` : undefined,
});

const spot = (score: number, word: string, clue: string, others: string[]): ExerciseSource => ({
  kind: "spot",
  score,
  word,
  clue,
  others,
  question: `${KINDS.spot.question}.`,
});

/** The ten exercises that set a new learner's level. */
export const SELF_EVALUATION: ExerciseSource[] = [
  typed("consonants", 5, "TUB", "A wide, open container that holds water for a bath."),
  typed("listen", 5, "MOP", "A long-handled tool for washing the floor."),
  typed("vowels", 5, "SOAP", "You rub it with water to wash your hands."),
  typed("unscramble", 5, "SCRUB", "To clean something by rubbing it hard."),
  typed("listen", 7, "SEASON", "A part of the year, such as summer or the monsoon."),
  typed("vowels", 7, "MIRROR", "A sheet of glass that reflects whatever is in front of it."),
  typed("unscramble", 7, "RECLINE", "To lean back and rest in a chair."),
  { ...spot(5, "Brake", "Press the ______ to stop the car.", ["Break"]), question: "Homophones" },
  spot(5, "Greet", "To say hello when you meet someone.", ["Grate", "Griet", "Greett"]),
  spot(7, "Traffic", "All the vehicles moving along a road.", ["Traffik", "Trafic", "Trafick"]),
].map((source, index) => ({ ...source, questionNumber: `Q${Math.min(index + 1, 8)}.` }));
