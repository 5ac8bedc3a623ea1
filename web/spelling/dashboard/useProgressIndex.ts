import { useMemo } from "react";
import { useSpellingLearner } from "@/spelling/learner/useSpellingLearner";
import { indexProgress, type ProgressIndex } from "./progressIndex";

export function useProgressIndex(): ProgressIndex {
  const { progress, courseId } = useSpellingLearner();
  const actions = progress?.actions;
  return useMemo(() => indexProgress(actions, courseId), [actions, courseId]);
}
