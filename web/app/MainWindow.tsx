import { setCatalogLanguageSource } from "@/data/courses/catalogLanguage";
import { appDatabase } from "@/data/database/appDatabase";
import { AppErrorProvider } from "@/frame/errors/AppErrorProvider";
import { ErrorBoundary } from "@/frame/errors/ErrorBoundary";
import { ThemeProvider } from "@/frame/theme/ThemeProvider";
import { i18n } from "@/frame/translations/i18n";
import { CourseStateProvider } from "@/state/course/CourseStateProvider";
import { ExerciseSessionProvider } from "@/state/session/ExerciseSessionProvider";
import { ExerciseStateProvider } from "@/state/template-course/ExerciseStateProvider";
import { UserProvider } from "@/state/user/UserProvider";
import { App } from "./App";

export { restoreLanguage } from "@/frame/translations/i18n";

setCatalogLanguageSource(() => i18n.language);

// The first screen waits for the session restore, which reads the database: opening it now
// overlaps the opening with the first render. A failure surfaces with the first read.
appDatabase.open().catch(() => {});

export function MainWindow() {
  return (
    <ThemeProvider>
      <ErrorBoundary>
        <AppErrorProvider>
          <UserProvider>
            <CourseStateProvider>
              <ExerciseStateProvider>
                <ExerciseSessionProvider>
                  <App />
                </ExerciseSessionProvider>
              </ExerciseStateProvider>
            </CourseStateProvider>
          </UserProvider>
        </AppErrorProvider>
      </ErrorBoundary>
    </ThemeProvider>
  );
}
