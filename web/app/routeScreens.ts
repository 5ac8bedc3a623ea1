import type { ComponentType } from "react";
import type { RouteName } from "./routeTable";

export const routeScreens: Partial<Record<RouteName, ComponentType>> = {
  // Account
  // Catalog
  // Exercises
  // Results
  // Authoring
  // Help
};
