import { act, renderHook, waitFor } from "@testing-library/react";
import { StrictMode } from "react";
import { beforeEach, expect, test, vi } from "vitest";
import { dispatchDataEvent } from "@/data/browser/dataEvents";
import { recordProgressAction } from "@/data/progress/userProgress";
import { emptyDatabase } from "@/data/testing/dataLayerFixture";
import { addUser } from "@/data/users/userRows";
import { UserProvider, useUser } from "./UserProvider";
import { useCourseProgressHydration } from "./useCourseProgressHydration";
import { whenUserIdle } from "./whenUserIdle";

const PERSONAL = { email: "asha@example.org", phone: "9876543210", sessionId: "secret-session" };

async function renderSignedIn(courseId?: string) {
  const { result } = renderHook(
    () => {
      useCourseProgressHydration(courseId);
      return useUser();
    },
    {
      wrapper: ({ children }) => (
        <StrictMode>
          <UserProvider>{children}</UserProvider>
        </StrictMode>
      ),
    },
  );
  await act(async () => {
    result.current.context.send({ type: "AUTHENTICATE_USER" });
    await whenUserIdle(result.current.context);
  });
  return () => result.current.userState.context.progress;
}

beforeEach(async () => {
  vi.spyOn(navigator, "onLine", "get").mockReturnValue(false);
  await emptyDatabase();
  await addUser({ id: "asha", isSessionActive: 1, ...PERSONAL });
});

test("pulled progress reaches the state, and nothing personal reaches the log", async () => {
  const log = vi.spyOn(console, "log");
  const progress = await renderSignedIn();
  await recordProgressAction({
    action: {
      id: "a",
      type: "CHAPTER_START",
      courseId: "course",
      userId: "asha",
      mode: "learn",
      timestamp: new Date(),
      sessionId: PERSONAL.sessionId,
    },
    existingProgress: null,
  });
  dispatchDataEvent("progress-synced");
  await waitFor(() => expect(progress()?.actions).toMatchObject([{ id: "a" }]));

  const logged = JSON.stringify(log.mock.calls);
  expect(logged).toContain("[UserProvider] Updated Context:");
  for (const value of Object.values(PERSONAL)) expect(logged).not.toContain(value);
});

test("a course without any action is loaded once, not over and over", async () => {
  const progress = await renderSignedIn("course");
  await waitFor(() => expect(progress()?.stats?.courseId).toBe("course"));
  const loaded = progress();
  // Long enough for another load to finish: the database serves its requests in order.
  for (let turn = 0; turn < 10; turn++) await act(() => addUser({ id: "asha" }));
  expect(progress()).toBe(loaded);
});

test("errors that name the provider are taken over, and others are left alone", () => {
  const onError = vi.fn();
  renderHook(useUser, {
    wrapper: ({ children }) => <UserProvider onError={onError}>{children}</UserProvider>,
  });
  const reject = (source: string) =>
    window.dispatchEvent(
      Object.assign(new Event("unhandledrejection", { cancelable: true }), { reason: { source } }),
    );
  expect([reject("UserProvider"), reject("CourseStateProvider")]).toEqual([false, true]);
  expect(onError.mock.calls).toEqual([[{ source: "UserProvider" }, "70021"]]);
});
