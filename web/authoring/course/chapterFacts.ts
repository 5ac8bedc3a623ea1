import { orderIndexOf } from "@/authoring/orderIndex";
import type { PayloadChapter, PayloadExercise } from "@/data/records/coursePayload";

export const MODULE_NOT_FOUND =
  "Unable to find module for this chapter. Please reopen from course overview.";

/** The module or sub-module that holds the chapter; empty when the record does not say. */
export const moduleIdOfChapter = (chapter?: PayloadChapter) =>
  chapter?.moduleId?.trim() || chapter?.custom?.subModuleId?.trim() || "";

export const prerequisitesOf = ({ custom }: PayloadChapter) =>
  custom?.preRequisites ?? custom?.prerequisites;

export const nextOrderIndex = (exercises: PayloadExercise[]) =>
  Math.max(-1, ...exercises.map(orderIndexOf)) + 1;
