import { isNotFound } from "@/authoring/api/authoringRequest";
import {
  createModule,
  deleteModule,
  type ModulePayload,
  updateModule,
} from "@/authoring/api/courseApi";
import { countOf } from "@/authoring/plural";
import { messageOf } from "@/data/errors/errorMessages";
import { toDurationPayload } from "./durations";
import {
  type ModuleSituation,
  type ModuleStepContext,
  moduleSituationOf,
  savedModuleIds,
  withSubModuleIds,
} from "./moduleSituation";
import { type ModuleFormValue, toModuleFormValues } from "./moduleValues";

interface SaveContext extends ModuleStepContext {
  courseId: string;
  /** The new modules that earlier attempts have sent. Any of them may be on the server. */
  sentIds: Set<string>;
}

/** Sends the form's modules, and gives the wizard's new list and the message of success. */
type Save = (
  form: ModuleFormValue[],
  context: SaveContext,
) => Promise<{ modules: ModuleFormValue[]; message: string }>;

function toModulePayload(module: ModuleFormValue, orderIndex: number): ModulePayload {
  return {
    ...module,
    duration: toDurationPayload(module.duration),
    orderIndex,
    subModules: module.subModules.map((subModule, position) => ({
      ...subModule,
      duration: toDurationPayload(subModule.duration),
      orderIndex: position,
    })),
  };
}

const addModules: Save = async (form, context) => {
  const { courseId, courseData, modules: listed } = context;
  const saved = savedModuleIds(context);
  const added = form.filter(({ id }) => !saved.has(id));
  const first = courseData?.course.moduleIds.length ?? 0;
  await Promise.all(
    added.map((module, index) => createModule(courseId, toModulePayload(module, first + index))),
  );
  return {
    modules: [...(listed.length > 0 ? listed : toModuleFormValues(courseData)), ...added],
    message: `Successfully added ${countOf(added.length, "module")}`,
  };
};

const saveSingleModule: Save = async (form, context) => {
  const { courseId, courseData } = context;
  const saved = savedModuleIds(context);
  await Promise.all(
    form.map((module) => {
      const position = Math.max(courseData?.course.moduleIds.indexOf(module.id) ?? 0, 0);
      const send = saved.has(module.id) ? updateModule : createModule;
      return send(courseId, toModulePayload(module, position));
    }),
  );
  return {
    modules: toModuleFormValues(courseData).map(
      (loaded) => form.find(({ id }) => id === loaded.id) ?? loaded,
    ),
    message: "Module updated successfully",
  };
};

const isUnknownModule = (error: unknown) =>
  isNotFound(error) || messageOf(error).includes("Module with ID");

async function deleteIfPresent(courseId: string, moduleId: string) {
  try {
    await deleteModule(courseId, moduleId);
  } catch (error) {
    // Deleting a module takes its sub-modules along, whose own requests then find nothing.
    if (isUnknownModule(error)) return;
    console.error(`Failed to delete module ${moduleId}:`, error);
    throw error;
  }
}

async function updateOrCreate(courseId: string, payload: ModulePayload) {
  try {
    await updateModule(courseId, payload);
  } catch (error) {
    if (!isUnknownModule(error)) throw error;
    await createModule(courseId, payload);
  }
}

const saveWholeList: Save = async (form, context) => {
  const { courseId } = context;
  const saved = savedModuleIds(context);
  const kept = new Set(withSubModuleIds(form));
  const removed = [...saved].filter((id) => !kept.has(id));
  await Promise.all(removed.map((id) => deleteIfPresent(courseId, id)));
  await Promise.all(
    form.map((module, position) => {
      const send = saved.has(module.id) ? updateOrCreate : createModule;
      return send(courseId, toModulePayload(module, position));
    }),
  );
  return { modules: form, message: `Successfully saved ${countOf(form.length, "module")}` };
};

const SAVES: Record<ModuleSituation, Save> = {
  create: saveWholeList,
  fullEdit: saveWholeList,
  addModules,
  singleModule: saveSingleModule,
};

/** Deletes what a half-failed save has left on the server and the creator has removed since. */
async function withdrawRemoved(form: ModuleFormValue[], { courseId, sentIds }: SaveContext) {
  const removed = [...sentIds].filter((sentId) => !form.some(({ id }) => id === sentId));
  await Promise.all(removed.map((id) => deleteIfPresent(courseId, id)));
}

export const saveModules: Save = async (form, context) => {
  await withdrawRemoved(form, context);
  const saved = savedModuleIds(context);
  for (const { id } of form) if (!saved.has(id)) context.sentIds.add(id);
  return SAVES[moduleSituationOf(context)](form, context);
};
