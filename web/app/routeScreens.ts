import type { ComponentType } from "react";
import { ChapterPage } from "@/catalog/chapter/ChapterPage";
import { CourseScreen } from "@/catalog/course/CourseScreen";
import { DashboardPage } from "@/catalog/dashboard/DashboardPage";
import { ModulePage } from "@/catalog/module/ModulePage";
import { ExercisePage } from "@/player/page/ExercisePage";
import type { RouteName } from "./routeTable";

export const routeScreens: Partial<Record<RouteName, ComponentType>> = {
  // Account
  // Catalog
  dashboard: DashboardPage,
  course: CourseScreen,
  module: ModulePage,
  chapter: ChapterPage,
  // Exercises
  exercise: ExercisePage,
  // Results
  // Authoring
  // Help
};
