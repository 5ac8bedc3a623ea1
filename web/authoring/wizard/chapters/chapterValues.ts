import type { ModuleFormValue } from "@/authoring/wizard/modules/moduleValues";
import type { WizardChapter, WizardModule } from "@/authoring/wizard/wizardCourseData";
import { newUuid } from "@/data/ids/newUuid";
import type { ChapterAttachment } from "@/data/records/course";
import { emptyExerciseList } from "@/exercise/editor/blankItems";
import type {
  AttachmentFormValue,
  ChapterFormValue,
  MaterialFormValue,
} from "@/exercise/editor/chaptersForm";
import { defaultSummaries, normalizeSummaries } from "@/exercise/editor/summaries";

export function blankAttachment(): AttachmentFormValue {
  return { id: newUuid(), type: "document", source: "upload", url: "", fileName: "" };
}

export function blankMaterial(id = newUuid()): MaterialFormValue {
  return { id, title: "", notes: "", attachments: [] };
}

export function blankChapter(subModuleId: string): ChapterFormValue {
  return {
    id: newUuid(),
    name: "",
    subModuleId,
    goal: "",
    prerequisites: "",
    materials: [blankMaterial()],
    exercises: emptyExerciseList(),
    summaries: defaultSummaries(),
  };
}

/** Where chapters can go: into each sub-module, and into each module that has none. */
export function chapterPlaces(modules: ModuleFormValue[]) {
  return modules.flatMap((module) =>
    (module.subModules.length > 0 ? module.subModules : [module]).map(({ id, name }) => ({
      value: id,
      label: name,
      moduleId: module.id,
    })),
  );
}

const asLines = (text: string | string[] = "") => [text].flat().join("\n");

function toAttachment(stored: ChapterAttachment): AttachmentFormValue {
  const { type, mediaKey, url, thumbnailKey, fileName, mimeType, sizeBytes } = stored;
  return {
    id: stored.id || newUuid(),
    title: stored.title ?? "",
    source: stored.source ?? (url ? "weblink" : "upload"),
    ...{ type, mediaKey, url, thumbnailKey, fileName, mimeType, sizeBytes },
  };
}

function materialsOf({ id, content }: WizardChapter): MaterialFormValue[] {
  if (!content?.texts) return [blankMaterial(`${id}-material-default`)];
  return content.texts.map((text, index) => ({
    id: `${id}-material-${index}`,
    title: text.sectionTitle || `Material ${index + 1}`,
    notes: asLines(text.content),
    attachments: text.attachments?.map(toAttachment) ?? [],
  }));
}

/** The place that the chapter names, else the one that lists it, else the course's first. */
function placeOf(chapter: WizardChapter, modules: ModuleFormValue[], records: WizardModule[]) {
  const ids = modules.flatMap((module) => [module, ...module.subModules]).map(({ id }) => id);
  const holders = records.filter(({ chapterIds }) => chapterIds?.includes(chapter.id));
  return (
    ids.find((id) => id === chapter.data.subModuleId) ??
    ids.find((id) => holders.some((holder) => holder.id === id)) ??
    (modules.flatMap((module) => module.subModules)[0] ?? modules[0])?.id ??
    ""
  );
}

/** A stored chapter for editing, without its exercises, which have pages of their own. */
export function toChapterFormValue(
  chapter: WizardChapter,
  modules: ModuleFormValue[],
  moduleRecords: WizardModule[],
): ChapterFormValue {
  const { id, title, description, data } = chapter;
  return {
    id,
    name: title,
    subModuleId: placeOf(chapter, modules, moduleRecords),
    goal: data.goal || description || "",
    prerequisites: asLines(data.preRequisites ?? data.prerequisites),
    materials: materialsOf(chapter),
    exercises: emptyExerciseList(),
    summaries: normalizeSummaries(data.reviewAndReflect ?? data.reviewAndReflections, id),
  };
}
