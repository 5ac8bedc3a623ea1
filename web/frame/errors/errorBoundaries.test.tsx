import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { expect, test, vi } from "vitest";
import { appCloseRequested, closeWindow } from "@/bridge/shell";
import { AppErrorBoundary } from "./AppErrorBoundary";
import { ErrorBoundary } from "./ErrorBoundary";

vi.mock("@/bridge/shell", () => ({ appCloseRequested: { listen: vi.fn() }, closeWindow: vi.fn() }));

function Screen({ isBroken }: { isBroken: () => boolean }) {
  if (isBroken()) throw new Error("Out of order");
  return "Home";
}

test("the outer error page shows the message, takes the focus and lets the window close", () => {
  render(
    <ErrorBoundary>
      <Screen isBroken={() => true} />
    </ErrorBoundary>,
  );
  expect(screen.getByRole("alert").textContent).toContain("Out of order");
  expect(document.activeElement?.textContent).toBe("Something went wrong");

  vi.mocked(appCloseRequested.listen).mock.lastCall?.[0]();
  expect(closeWindow).toHaveBeenCalledOnce();
});

test("the inner error page comes back while the fault lasts, and gives way to the home screen", async () => {
  let path = "/broken";
  const goHome = async () => {
    path = "/";
  };
  render(
    <AppErrorBoundary goHome={goHome}>
      <Screen isBroken={() => path !== "/"} />
    </AppErrorBoundary>,
  );
  await userEvent.click(screen.getByRole("button", { name: "Try again" }));
  await userEvent.click(screen.getByRole("button", { name: "Go home" }));
  await screen.findByText("Home");
});
