import { act, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { createMemoryRouter, RouterProvider } from "react-router";
import { beforeAll, expect, test } from "vitest";
import { waitFor } from "xstate";
import { CourseLearnerDownloadProvider } from "@/catalog/downloads/CourseLearnerDownloadProvider";
import { appDatabase } from "@/data/database/appDatabase";
import { initDatabase } from "@/data/database/initDatabase";
import { LiveAnnouncer } from "@/frame/announcer/LiveAnnouncer";
import { KeyboardHelpProvider } from "@/frame/keyboard-help/KeyboardHelpProvider";
import { ThemeProvider } from "@/frame/theme/ThemeProvider";
import { CourseStateProvider, useCourseState } from "@/state/course/CourseStateProvider";
import type { CourseActor } from "@/state/course/courseMachine";
import { ExerciseSessionProvider } from "@/state/session/ExerciseSessionProvider";
import { ExerciseStateProvider } from "@/state/template-course/ExerciseStateProvider";
import { UserProvider } from "@/state/user/UserProvider";
import { ModulePage } from "./ModulePage";

beforeAll(async () => {
  await initDatabase();
  const course = { id: "course", title: "Course", moduleIds: ["root"], data: { template: "Own" } };
  await appDatabase.courses.put(course);
  await appDatabase.modules.bulkPut([
    { id: "root", title: "Root", submoduleIds: ["letters", "faulty"] },
    { id: "letters", title: "Letters", chapterIds: ["vowels"] },
    { id: "faulty", title: "Faulty", chapterIds: [], submoduleIds: [] },
  ]);
  await appDatabase.chapters.put({ id: "vowels", title: "Vowels", exerciseIds: [] });
});

async function showRootModule(): Promise<CourseActor> {
  let machine: CourseActor | undefined;
  function Screen() {
    machine = useCourseState().context;
    return (
      <KeyboardHelpProvider enabled>
        <CourseLearnerDownloadProvider>
          <ModulePage />
        </CourseLearnerDownloadProvider>
      </KeyboardHelpProvider>
    );
  }
  const providers = [
    ExerciseSessionProvider,
    ExerciseStateProvider,
    CourseStateProvider,
    UserProvider,
    ThemeProvider,
  ];
  const router = createMemoryRouter([{ path: "*", Component: Screen }]);
  render(<LiveAnnouncer />);
  render(
    providers.reduce(
      (inner, Provider) => <Provider>{inner}</Provider>,
      <RouterProvider router={router} />,
    ),
  );

  const course = machine;
  if (!course) throw new Error("The screen was not drawn");
  await act(async () => {
    await waitFor(course, (snapshot) => snapshot.matches("idle"));
    course.send({ type: "SELECT_COURSE", id: "course" });
    await waitFor(course, ({ context }) => context.currentChildren.length > 0);
    course.send({ type: "SELECT_MODULE", id: "root" });
  });
  return course;
}

const enrolFor = async (title: string) =>
  userEvent.click(await screen.findByRole("button", { name: `Enroll for ${title}` }));

test("cards lead down through a sub-module to a chapter", async () => {
  const course = await showRootModule();
  screen.getByRole("heading", { name: "Sub Modules" });
  await enrolFor("Letters");
  screen.getByRole("heading", { name: "Chapters" });
  await expect.poll(() => document.activeElement).toBe(screen.getByRole("heading", { level: 1 }));
  await enrolFor("Vowels");
  expect(course.getSnapshot().context.currentChapter?.id).toBe("vowels");
});

test("a failed load is announced and leaves the course list usable", async () => {
  const course = await showRootModule();
  await enrolFor("Faulty");
  await screen.findByText(/^Error: A Module cannot have both/);
  expect(course.getSnapshot().value).toBe("idle");
});
