import type { ExerciseRecord } from "@/data/records/exercise";
import { useRenderTemplate } from "@/frame/templates/templateRegistry";
import { SpellingLearnExerciseFrame } from "@/player/spelling-learn/SpellingLearnExerciseFrame";
import { STLearnExerciseProvider, useSTLearnExercise } from "./STLearnExerciseProvider";

/** What the player shows for a spelling exercise in learn mode. */
export function SpellingLearnExercise({ exercise }: { exercise: ExerciseRecord }) {
  return (
    <STLearnExerciseProvider>
      <FramedTemplate exercise={exercise} />
    </STLearnExerciseProvider>
  );
}

function FramedTemplate({ exercise }: { exercise: ExerciseRecord }) {
  const renderExerciseTemplate = useRenderTemplate();
  return (
    <SpellingLearnExerciseFrame controls={useSTLearnExercise()}>
      {renderExerciseTemplate(exercise.data.template, exercise)}
    </SpellingLearnExerciseFrame>
  );
}
