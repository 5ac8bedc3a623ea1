import { act, render, screen } from "@testing-library/react";
import { createMemoryRouter, RouterProvider } from "react-router";
import { expect, test } from "vitest";
import { CourseStateProvider } from "@/state/course/CourseStateProvider";
import { consumeNavigationGuardBypass, isCourseRedirectSuppressed } from "./redirectSuppression";
import { useGoToDashboard } from "./useGoToDashboard";

function Exit() {
  return (
    <button type="button" onClick={useGoToDashboard()}>
      Leave
    </button>
  );
}

test("the pass through the leave guard lasts until the dashboard is reached, and no longer", async () => {
  let arrive = () => {};
  const arrival = new Promise<void>((resolve) => {
    arrive = resolve;
  });
  const routes = [
    { path: "/course", Component: Exit },
    { path: "/", loader: () => arrival, element: <h1>Dashboard</h1> },
  ];
  render(
    <CourseStateProvider>
      <RouterProvider router={createMemoryRouter(routes, { initialEntries: ["/course"] })} />
    </CourseStateProvider>,
  );

  await act(async () => screen.getByRole("button").click());
  expect(isCourseRedirectSuppressed()).toBe(true);

  arrive();
  await screen.findByRole("heading", { name: "Dashboard" });
  expect([isCourseRedirectSuppressed(), consumeNavigationGuardBypass()]).toEqual([false, false]);
});
