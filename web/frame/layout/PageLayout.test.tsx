import { act, render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { createMemoryRouter, Outlet, RouterProvider } from "react-router";
import { beforeEach, expect, test, vi } from "vitest";
import { isPreviewActive, setPreviewCourseId } from "@/data/preview/previewFlag";
import type { UserRole } from "@/data/records/user";
import { getMe } from "@/data/session/signIn";
import { announceCoalesced } from "@/frame/announcer/announce";
import { CourseOpenerContext } from "@/frame/course-flow/courseOpener";
import { PageHeader } from "@/frame/header/PageHeader";
import { useEndPreviewOnSignOut } from "@/frame/preview/useEndPreviewOnSignOut";
import { RouteGuard } from "@/frame/routing/RouteGuard";
import { ThemeProvider } from "@/frame/theme/ThemeProvider";
import { CourseStateProvider, useCourseState } from "@/state/course/CourseStateProvider";
import type { CourseActor } from "@/state/course/courseMachine";
import { ExerciseSessionProvider } from "@/state/session/ExerciseSessionProvider";
import { UserProvider } from "@/state/user/UserProvider";
import { PageLayout } from "./PageLayout";

vi.mock("@/frame/announcer/announce");
vi.mock("@/data/session/signIn");
vi.mock("@/data/progress/userProgress");
vi.mock("@/state/user/useCourseProgressHydration");
vi.mock("@/data/courses/courseQueries", () => ({
  fetchCourses: async () => [{ id: "keys", moduleIds: ["rows"] }],
  fetchCourseWithFullHierarchy: async () => ({ modules: [{ id: "rows", chapterIds: [] }] }),
  fetchChaptersOrSubModulesForModule: async () => ({ chapters: [] }),
}));

const OVERVIEW = "/course-creator/edit-course/keys/overview";
const PATHS = ["/", "/login", "/profile", "/course", "/module", "/course-creator", OVERVIEW];

/** The real guard, layout and machines around pages that only name their path. */
async function open(role: UserRole, start: string, arrival = start) {
  vi.mocked(getMe).mockResolvedValue({ id: 1, customProps: { tovali: { role } } });
  const running: { course?: CourseActor } = {};

  function Root() {
    running.course = useCourseState().context;
    useEndPreviewOnSignOut();
    return (
      <CourseOpenerContext value={() => router.navigate("/course")}>
        <Outlet />
      </CourseOpenerContext>
    );
  }
  const children = PATHS.map((path) => ({
    path,
    element: (
      <RouteGuard>
        <PageLayout key={path} title={`Quarnelight Solution – ${path}`} topbar={<PageHeader />}>
          <h2>{path}</h2>
        </PageLayout>
      </RouteGuard>
    ),
  }));
  const router = createMemoryRouter([{ element: <Root />, children }], { initialEntries: [start] });
  render(
    <ThemeProvider>
      <UserProvider>
        <CourseStateProvider>
          <ExerciseSessionProvider>
            <RouterProvider router={router} />
          </ExerciseSessionProvider>
        </CourseStateProvider>
      </UserProvider>
    </ThemeProvider>,
  );
  await page(arrival);

  const send: CourseActor["send"] = (event) => act(async () => running.course?.send(event));
  return { router, send };
}

const page = (path: string) => screen.findByRole("heading", { name: path });
const focusArrivesAt = (path: string) =>
  waitFor(() => expect(document.activeElement).toBe(screen.getByRole("heading", { name: path })));
const press = (role: string, name: string) => userEvent.click(screen.getByRole(role, { name }));

beforeEach(() => {
  sessionStorage.clear();
  setPreviewCourseId(null);
});

test("follows the course from page to page, but lets the learner visit the profile", async () => {
  const { router, send } = await open("learner", "/module", "/");
  await send({ type: "SELECT_COURSE", id: "keys" });
  await page("/course");
  screen.getByRole("button", { name: "Expand sidebar" });
  await send({ type: "SELECT_MODULE", id: "rows" });
  await page("/module");

  await press("link", "Profile Settings");
  await focusArrivesAt("/profile");
  expect(announceCoalesced).toHaveBeenLastCalledWith("spa-page-title", "/profile");
  expect([document.title, router.state.location.pathname]).toEqual(["/profile", "/profile"]);
});

test("a restored reviewer is sent to the creator's home once only", async () => {
  const { router } = await open("course_reviewer", "/", "/course-creator");
  await act(() => router.navigate("/"));
  await page("/");
});

test("a creator follows the course only in a preview, which ends back at the overview", async () => {
  const { router, send } = await open("course_creator", "/course-creator");
  await send({ type: "SELECT_COURSE", id: "keys" });
  expect(router.state.location.pathname).toBe("/course-creator");

  act(() => setPreviewCourseId("keys"));
  await send({ type: "SELECT_COURSE", id: "keys" });
  await page("/course");
  await press("button", "Exit preview");
  await page(OVERVIEW);
  await waitFor(() => expect(isPreviewActive()).toBe(false));
});

test("signing out ends a preview", async () => {
  const { router } = await open("course_creator", "/course-creator");
  act(() => setPreviewCourseId("keys"));
  await act(() => router.navigate("/profile"));
  await focusArrivesAt("/profile");
  await press("button", "Profile menu");
  await press("menuitem", "Logout");

  await page("/login");
  expect(router.state.location.state).toEqual({
    successMessage: "You have been logged out successfully.",
  });
  await waitFor(() => expect(isPreviewActive()).toBe(false));
});

test("the focus follows the sidebar's controls as the window narrows and widens again", async () => {
  await open("learner", "/profile");
  screen.getByRole("button", { name: "Collapse sidebar" }).focus();

  const width = window.innerWidth;
  const resizeTo = (innerWidth: number) =>
    act(() => {
      window.innerWidth = innerWidth;
      window.dispatchEvent(new Event("resize"));
    });
  try {
    resizeTo(800);
    const menuButton = await screen.findByRole("button", { name: "Open navigation menu" });
    await waitFor(() => expect(document.activeElement).toBe(menuButton));
    resizeTo(width);
    const toggle = await screen.findByRole("button", { name: "Collapse sidebar" });
    await waitFor(() => expect(document.activeElement).toBe(toggle));
  } finally {
    window.innerWidth = width;
  }
});
