import { expect, test } from "../support/fixtures.ts";

test("the update notification takes the focus, and Escape dismisses it", async ({
  app,
  page,
  shell,
}) => {
  const update = { version: "2.1.0", body: "Clearer feedback.\nA quicker start.", rawJson: {} };
  let offerUpdate = () => {};
  const offered = new Promise((resolve) => {
    offerUpdate = () => resolve(update);
  });
  shell.answer("plugin:updater|check", () => offered);
  await app.startAs("learner");
  const control = page.getByRole("main").getByRole("button").first();
  await app.tabTo(control);

  offerUpdate();
  const notification = page.getByRole("dialog", { name: "Update Available" });
  await expect(notification).toBeFocused();
  await app.hears("Update available. Version 2.1.0 is ready to install.");
  await app.press("Tab");
  await expect(page.getByRole("button", { name: "Install Update" })).toBeFocused();
  await app.expectAccessible("update-notification");

  await app.press("Escape");
  await app.hears("Update notification dismissed.");
  await expect(notification).toBeHidden();
  await expect(control).toBeFocused();
});

test("cancelling the close confirmation gives the focus back", async ({ app, page, shell }) => {
  await app.startAs("learner");
  const control = page.getByRole("main").getByRole("button").first();
  await app.tabTo(control);
  await expect.poll(() => shell.callsOf("plugin:updater|check")).toHaveLength(1);

  await shell.emit("app-close-requested");
  await app.hears("Close Application? dialog. Are you sure you want to close Tovali 2.0?");
  await expect(page.getByRole("button", { name: "Cancel" })).toBeFocused();
  await app.expectAccessible("close-confirmation");
  await app.press("Escape");
  await expect(control).toBeFocused();
  expect(shell.callsOf("close_window")).toEqual([]);
});

test("the panel shows the current step", async ({ app, page, shell }) => {
  await page.addInitScript(() => Object.assign(__TOVALI_HOST__ ?? {}, { windowLabel: "panel" }));
  await page.setViewportSize({ width: 400, height: 200 });
  await app.start();
  await expect(page.getByText("Waiting...")).toBeVisible();
  await expect
    .poll(() => shell.callsOf("plugin:key-listener|get_system_action_capture_armed"))
    .not.toEqual([]);

  const step = { type: "press_key", key: "Meta+D", instructionPreCommand: "Go to the desktop." };
  await shell.emit("steps", { exerciseId: "q", steps: [step] });
  await shell.emit("mode", "guided");
  await shell.emit("speech_started");
  await expect(page.getByRole("region", { name: "Current guided instruction" })).toHaveText(
    "Speaking...Go to the desktop. Press Windows+D",
  );
  await app.expectAccessible("panel");
});
