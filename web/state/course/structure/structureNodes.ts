import type { ChapterRecord, ExpandedModule } from "@/data/records/course";
import { studyMaterialTexts } from "./chapterTexts";
import { formatDuration } from "./duration";

export interface ChapterNode {
  id: string;
  title: string;
  duration?: string;
  goal?: string;
  studyMaterial: number;
  videos: number;
  questions: number;
}

/** A module as the structure tree and the hierarchy view show it. */
export interface StructureNode {
  id: string;
  title: string;
  duration?: string;
  goal?: string;
  badge?: string;
  learningObjectives?: unknown;
  subModules?: StructureNode[];
  chapters?: ChapterNode[];
}

function toChapterNode({ id, title, custom, content, exerciseIds }: ChapterRecord): ChapterNode {
  return {
    id,
    title,
    duration: formatDuration(custom?.duration),
    goal: custom?.goal,
    studyMaterial: studyMaterialTexts(content?.texts).length,
    videos: content?.videos?.length ?? 0,
    questions: exerciseIds?.length ?? 0,
  };
}

// Courses of different ages keep the objectives in different places, under either name.
function learningObjectivesOf(module: ExpandedModule): unknown {
  return [module, module.data, module.custom]
    .flatMap((place) => {
      const fields: Record<string, unknown> = { ...place };
      return [fields.learningObjective, fields.learningObjectives];
    })
    .find((value) => value != null);
}

export function toStructureNodes(
  modules: readonly ExpandedModule[] | null | undefined,
): StructureNode[] {
  return (modules ?? []).map((module) => ({
    id: module.id,
    title: module.title,
    duration: formatDuration(module.custom?.duration),
    goal: module.custom?.goal,
    badge: module.custom?.badge,
    learningObjectives: learningObjectivesOf(module),
    subModules: module.subModules && toStructureNodes(module.subModules),
    chapters: module.chapters?.map(toChapterNode),
  }));
}

function chaptersOf(modules: readonly ExpandedModule[] = []): ChapterRecord[] {
  return modules.flatMap((module) => [
    ...(module.chapters ?? []),
    ...chaptersOf(module.subModules),
  ]);
}

export function courseContentCounts(modules: readonly ExpandedModule[] | null) {
  if (!modules) return null;
  const chapters = chaptersOf(modules);
  const exercises = chapters.reduce((sum, { exerciseIds }) => sum + (exerciseIds?.length ?? 0), 0);
  return { chapters: chapters.length, exercises };
}
