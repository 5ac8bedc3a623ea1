// @vitest-environment jsdom
import { afterEach, expect, it, vi } from "vitest";
import { createActor } from "xstate";
import { recordProgressAction } from "@/data/progress/userProgress";
import { UserStateMachine } from "@/state/user/userMachine";
import { whenUserIdle } from "@/state/user/whenUserIdle";
import { recordChapterCompletion, sendTestCompletion } from "./chapterCompletion";

vi.mock("@/data/session/signIn", () => ({ getMe: async () => ({ id: 7 }) }));
vi.mock("@/data/progress/userProgress", () => ({
  loadUserProgress: async () => null,
  recordProgressAction: vi.fn(),
}));

const chapter = { courseId: "course", chapterId: "chapter" };
const store = vi.mocked(recordProgressAction);
const succeed: typeof recordProgressAction = async ({ action }) => ({
  progress: { actions: [action], stats: null },
  replaced: undefined,
});

async function signIn() {
  const user = createActor(UserStateMachine).start();
  user.send({ type: "AUTHENTICATE_USER" });
  await whenUserIdle(user);
  return user;
}

afterEach(() => store.mockReset());

it("waits for a completion that is being stored, and does not send it twice", async () => {
  store.mockImplementation(succeed);
  const user = await signIn();
  sendTestCompletion(user, chapter);

  expect(await recordChapterCompletion(user, chapter, "test")).toBe(true);
  expect(store).toHaveBeenCalledOnce();
});

it("fails while the completion cannot be stored, though it was sent, and then recovers", async () => {
  store.mockRejectedValue(new Error("The disk is full"));
  const user = await signIn();
  sendTestCompletion(user, chapter);
  expect(await recordChapterCompletion(user, chapter, "test")).toBe(false);

  store.mockImplementation(succeed);
  expect(await recordChapterCompletion(user, chapter, "test")).toBe(true);
});
