import { expect, test, vi } from "vitest";
import { createActor } from "xstate";
import { appDatabase } from "@/data/database/appDatabase";
import { initDatabase } from "@/data/database/initDatabase";
import { UserStateMachine } from "@/state/user/userMachine";
import { recordChapterStart } from "./chapterStart";
import { waitForUserAction } from "./waitForUserAction";

vi.mock("@/data/session/signIn", () => ({ getMe: async () => ({ id: "learner" }) }));

test("each sender learns the fate of its own action, also when it was queued", async () => {
  await initDatabase();
  const actor = createActor(UserStateMachine).start();
  const start = (chapterId: string) =>
    waitForUserAction(actor, recordChapterStart(actor, { courseId: "course", chapterId }));
  await expect(start("signed out")).rejects.toThrow("Please log in");

  actor.send({ type: "AUTHENTICATE_USER" });
  await vi.waitUntil(() => actor.getSnapshot().matches("authenticated"));
  const actions = appDatabase.userProgressActionsByMode;
  actions.hook("creating", (_key, { id }) => {
    if (id === "first") throw new Error("Disk full");
  });

  const [first, second] = [start("first"), start("second")];
  await expect(first).rejects.toThrow("Disk full");
  await second;
  expect(await actions.toArray()).toMatchObject([{ id: "second" }]);
});
