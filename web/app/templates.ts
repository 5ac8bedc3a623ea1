import type { TemplateTable } from "@/frame/templates/templateRegistry";

export const templates: TemplateTable = {
  answerWidgets: {},

  exerciseScreens: {},

  screens: {},
};
