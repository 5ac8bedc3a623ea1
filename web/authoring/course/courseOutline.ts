import { orderIndexOf } from "@/authoring/orderIndex";
import { countOf } from "@/authoring/plural";
import { parseDurationText } from "@/authoring/wizard/modules/durations";
import type { ModuleRecord } from "@/data/records/course";
import type { CoursePayload, PayloadChapter } from "@/data/records/coursePayload";
import { courseDurationLabel, spellMinutes } from "@/state/course/structure/duration";

export interface OverviewSubModule extends ModuleRecord {
  chapters: PayloadChapter[];
}

export interface OverviewModule extends OverviewSubModule {
  subModules: OverviewSubModule[];
}

/** The records of these ids, in the order of the ids; an id without a record is skipped. */
export function recordsOf<Item extends { id: string }>(ids: string[] | undefined, all: Item[]) {
  const byId = new Map(all.map((record) => [record.id, record]));
  return (ids ?? []).flatMap((id) => byId.get(id) ?? []);
}

export const isSubModule = (id: string, modules: ModuleRecord[]) =>
  modules.some(({ submoduleIds }) => submoduleIds?.includes(id));

/** The course's top-level modules, each with what lies below it. */
export function courseOutline({ course, modules, chapters }: CoursePayload): OverviewModule[] {
  const withChapters = (module: ModuleRecord): OverviewSubModule => {
    const ids = module.chapterIds ?? [];
    const order = (chapter: PayloadChapter) => orderIndexOf(chapter, ids.indexOf(chapter.id));
    return { ...module, chapters: recordsOf(ids, chapters).sort((a, b) => order(a) - order(b)) };
  };
  return recordsOf(course.moduleIds, modules)
    .filter(({ id }) => !isSubModule(id, modules))
    .map((module) => ({
      ...withChapters(module),
      subModules: recordsOf(module.submoduleIds, modules).map(withChapters),
    }));
}

export const allChaptersOf = ({ chapters, subModules }: OverviewModule) => [
  ...chapters,
  ...subModules.flatMap((subModule) => subModule.chapters),
];

/** A module's or a chapter's duration as it is stored. */
export function storedDuration({ custom }: ModuleRecord | PayloadChapter): string | undefined {
  return typeof custom?.duration === "string" ? custom.duration : undefined;
}

/** What the course says of its length, or else the sum of its chapters. */
export function courseDuration({ course }: CoursePayload, outline: OverviewModule[]): string {
  const minutes = outline
    .flatMap(allChaptersOf)
    .reduce((sum, chapter) => sum + parseDurationText(storedDuration(chapter)), 0);
  const total = minutes > 0 ? spellMinutes(minutes) : "";
  return courseDurationLabel(course.custom, (hours) => countOf(hours, "hour"), total);
}

/** "90" and "1 hour 30 minutes" both give "1h 30m". A text that it cannot read stays as it is. */
export function compactDuration(text: string): string {
  if (!/^\s*\d/.test(text)) return text;
  const total = parseDurationText(text) || Math.round(Number(text));
  if (Number.isNaN(total)) return text;
  if (total < 60) return `${total} min`;
  const hours = `${Math.floor(total / 60)}h`;
  return total % 60 === 0 ? hours : `${hours} ${total % 60}m`;
}
