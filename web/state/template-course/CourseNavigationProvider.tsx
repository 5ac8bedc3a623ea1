import { createContext, type ReactNode, useContext, useState } from "react";
import { logCourseNav } from "./courseNavLog";

export interface NavigationOverride {
  onBack?(): void;
  canGoBack?(): boolean | undefined;
}

const log = (message: string, details?: object) =>
  logCourseNav("CourseNavigationProvider", message, details);

/** The override is a plain variable on purpose: registering one redraws nothing. */
function createCourseNavigation() {
  let override: NavigationOverride | null = null;
  return {
    registerNavigationOverride(next: NavigationOverride | null) {
      override = next;
      log("registerNavigationOverride", {
        hasOverride: Boolean(next),
        hasOnBack: Boolean(next?.onBack),
        hasCanGoBack: Boolean(next?.canGoBack),
      });
    },
    tryBack(defaultBack: () => void) {
      const onBack = override?.onBack;
      log("tryBack", {
        hasOverride: Boolean(override),
        hasOnBackHandler: Boolean(onBack),
        willUseOverride: Boolean(onBack),
      });
      log(onBack ? "tryBack branch: invoke override" : "tryBack branch: default PREV");
      (onBack ?? defaultBack)();
    },
    resolveCanGoBack: (defaultValue: boolean) => override?.canGoBack?.() ?? defaultValue,
  };
}

type CourseNavigation = ReturnType<typeof createCourseNavigation>;

const CourseNavigationContext = createContext<CourseNavigation | null>(null);

/** Lets a screen take over the Back action of a template course. */
export function CourseNavigationProvider({ children }: { children: ReactNode }) {
  const [navigation] = useState(createCourseNavigation);
  return <CourseNavigationContext value={navigation}>{children}</CourseNavigationContext>;
}

export function useOptionalCourseNavigation(): CourseNavigation | null {
  return useContext(CourseNavigationContext);
}

export function useCourseNavigation(): CourseNavigation {
  const navigation = useOptionalCourseNavigation();
  if (!navigation) {
    throw new Error("useCourseNavigation must be used within CourseNavigationProvider");
  }
  return navigation;
}
