import { rm } from "node:fs/promises";
import { resolve } from "node:path";
import type { LocalServer } from "../support/localServer.ts";
import { expect, test } from "../support/program/fixtures.ts";
import { PracticeSteps } from "../support/steps/practice.ts";
import { storedCourse } from "../support/steps/wizard.ts";

const recogniser = resolve(import.meta.dirname, "../support/scripted-recogniser");

test.use({ serverOptions: { courses: [], recogniser } });

/** Runs in the page. The machine has no microphone, so the real recorder is given a tone. */
function plugInTone() {
  MediaDevices.prototype.getUserMedia = async () => {
    const audio = new AudioContext();
    const [tone, microphone] = [audio.createOscillator(), audio.createMediaStreamDestination()];
    tone.connect(microphone);
    tone.start();
    return microphone.stream;
  };
}

/** Takes a course through its review, after which the local server lists it for learners. */
async function release(server: LocalServer, courseId: string) {
  type Versioned = { id: string; lockVersion: number };
  const [author, reviewer] = [await server.tokenFor("creator"), await server.tokenFor("reviewer")];
  const drafts = `/course/${courseId}/draft`;
  const { id, lockVersion } = await server.call<Versioned>("POST", drafts, {
    token: author,
    body: {},
  });
  await server.call("POST", `${drafts}/${id}/submit`, { token: author, body: { lockVersion } });
  const token = reviewer;
  const draft = await server.call<Versioned>("GET", drafts, { token });
  const [review] = await server.call<Versioned[]>("GET", "/course/reviews?status=submitted", {
    token,
  });
  const body = { reviewLockVersion: review?.lockVersion, draftLockVersion: draft.lockVersion };
  await server.call("POST", `${drafts}/${id}/review/${review?.id}/approve`, { token, body });
}

test("a step recorded in another program is passed by a learner's same keys", async ({
  program,
  desktop,
  server,
}) => {
  test.slow();
  const practice = new PracticeSteps(program, desktop);
  async function fillIn(texts: Record<string, string>) {
    for (const [label, text] of Object.entries(texts)) {
      await program.tabTo(new RegExp(`^${label}`));
      await desktop.type(text);
    }
  }
  async function pressFor(chord: string, focus: string | RegExp) {
    await program.press(chord);
    await practice.expectFocusOn(focus);
  }

  await program.startAs("creator");
  await program.shows("Course Management");
  await program.main.evaluate(plugInTone);
  await program.activate("Course Management");
  await program.shows("Add New Course");
  await pressFor("Alt+n", "Course Information");
  await fillIn({ "Course Name": "Desk", Difficulty: "B", "Course Overview": "o" });
  await program.activate("NVDA", "Space");
  await fillIn({ "Select Operating": "W" });
  await pressFor("Alt+s", "Modules");
  await fillIn({ "Module Name": "Work", Duration: "5" });
  await pressFor("Alt+s", "Chapters");
  await fillIn({ "Chapter Name": "Tasks", "Sub Module": "W", Goal: "g" });
  await program.press("Control+Tab");
  await fillIn({ "Title Of Material": "m" });
  await pressFor("Control+Tab", "Exercises");
  await pressFor("Alt+a", "Add Question");
  await program.shows("Generate with AI");
  await pressFor("Alt+a", "MCQ (Single select)");
  await program.press("ArrowDown", "ArrowDown", "ArrowDown", "ArrowDown");
  await fillIn({ Question: "Save", Score: "1" });

  await program.activate("Start Recording");
  await practice.expectFocusOn("Stop Recording");
  const other = await desktop.openOtherProgram();
  await desktop.press("Control+s");
  await program.focus();
  await pressFor("Space", "Start Recording");
  await program.shows("Step 1");

  await pressFor("Alt+s", "Chapters");
  await pressFor("Alt+s", "Cancel");
  await program.press("Tab");
  await pressFor("Enter", "Course Management");
  const { course, exercises } = await storedCourse(server, "Desk");
  expect(exercises[0]?.data?.templateData?.steps).toEqual([
    { type: "press_key", key: "Ctrl+S", instruction: "save it" },
  ]);
  expect(program.main.logged.join("\n")).not.toContain("Ctrl+S");

  await release(server, course.id);
  await program.quit();
  await rm(program.dataFolder, { recursive: true });
  await practice.begin("Learn");
  await program.press("Alt+Enter");
  await practice.untilListening(() => desktop.activate(other.window));
  await desktop.press("Control+s");
  await practice.comeBack();
  await practice.submit("Expected outcome achieved");
});
