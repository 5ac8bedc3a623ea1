import { act, renderHook } from "@testing-library/react";
import { beforeEach, expect, it, vi } from "vitest";
import type { ExerciseStatus } from "@/data/records/answer";
import { announce } from "@/frame/announcer/announce";
import { ChapterAttemptProvider } from "@/state/session/ChapterAttemptProvider";
import { freshStatus } from "@/state/session/exerciseStatus";
import { environment, exerciseWithFiles, reference, target } from "./testing/exerciseWithFiles";
import { FakeHost } from "./testing/FakeHost";
import { useSystemActionExercise } from "./useSystemActionExercise";

vi.mock("@/frame/announcer/announce");
vi.mock("./sounds/soundPlayer");

const exercise = exerciseWithFiles("q", [environment("w.txt"), reference("gone.txt")]);
const setSystemActionStarted = vi.fn();
let host: FakeHost;

beforeEach(() => {
  vi.mocked(announce).mockClear();
  host = FakeHost.install();
  host.files.set("/data/courses/c/environments/w.txt", "start");
  Object.assign(host.commands, {
    "plugin:window|get_all_windows": () => ["main", "panel"],
    "plugin:window|current_monitor": () => ({
      position: { x: 0, y: 0 },
      size: { width: 2560 },
      scaleFactor: 2,
    }),
    "plugin:key-listener|get_system_action_capture_armed": () => true,
    focus_opened_file: () => ({ supported: true, matchedWindow: true, activated: false }),
  });
});

function show(
  sessionMode: "learn" | "test",
  status: Partial<ExerciseStatus> = {},
  shown = exercise,
) {
  return renderHook(
    () =>
      useSystemActionExercise({
        exercise: shown,
        allExercises: [shown],
        guidedModeEnabled: true,
        sessionMode,
        sessionService: { send: () => {} },
        currentStatus: { ...freshStatus(shown), ...status },
        setSystemActionStarted,
        setLearnSystemActionReviewOpen: () => {},
      }),
    { wrapper: ChapterAttemptProvider },
  );
}

const heard = () => vi.mocked(announce).mock.calls.map(([message]) => message);

it("shows the panel, opens the files once and says how each opening went", async () => {
  const { result, unmount } = show("learn", { attempts: 1 });
  const { handleStartAttempt } = result.current;
  await act(() => Promise.all([handleStartAttempt(), handleStartAttempt()]));
  expect(heard()).toEqual([
    "w.txt is already opening. Please wait.",
    "Workbook reset for your next attempt. Edit and save in Excel, then submit.",
    "Opening w.txt.",
    "w.txt is open, but focus could not be moved to it. Press Alt+Tab to switch to it.",
    "Opening reference file gone.txt.",
    "Could not open reference file gone.txt.",
  ]);
  expect(host.callsOf("plugin:window|set_position")[0]).toEqual({ label: "panel", x: 1760, y: 40 });

  unmount();
  await vi.waitFor(() => expect(host.sent("system-action-capture-armed").at(-1)).toBe(false));
});

it("runs a test without the panel, and a locked question not at all", async () => {
  await act(show("learn", { attempts: 3 }).result.current.handleStartAttempt);
  expect(heard()).toEqual(["This question is locked and cannot be attempted again."]);
  expect(host.sent("mode")).toEqual([]);

  await act(show("test").result.current.handleStartAttempt);
  expect(host.sent("mode")).toEqual(["flight"]);
  expect(host.sent("system-action-capture-armed").at(-1)).toBe(true);
  expect(host.callsOf("plugin:window|show")).toEqual([]);
});

it("says so when the keys of an attempt cannot be captured", async () => {
  host.refuse("plugin:key-listener|set_system_action_capture_armed");
  await act(show("test").result.current.handleStartAttempt);
  expect(heard()).toContain("Your keys cannot be followed. Start the attempt again.");
});

it("does not undo an attempt that starts while a retry is still being prepared", async () => {
  const { result } = show("learn", { attempts: 1 });
  await act(result.current.handleStartAttempt);
  const { handlePrepareRetry, handleStartAttempt } = result.current;
  await act(() => Promise.all([handlePrepareRetry(), handleStartAttempt()]));
  expect(setSystemActionStarted).toHaveBeenLastCalledWith(true);
});

it("keeps the panel's answers against late, foreign and malformed reports", () => {
  const { result } = show("learn");
  const userAnswers = [{ stepIdx: 0, keys: [] }];
  host.emit("userAnswersFromPanel", { exerciseId: "q", userAnswers });
  host.emit("userAnswersFromPanel", { exerciseId: "other", userAnswers: [] });
  host.emit("exerciseCompleted", { exerciseId: "q", userAnswers: [] });
  host.emit("exerciseCompleted", null);
  expect(result.current.systemActionUserAnswerRef.current).toEqual({ q: userAnswers });
});

it("opens the workspace and then the references, but not a workspace that a target judges", async () => {
  host.files.set("/data/courses/c/reference-files/q__r.txt", "notes");
  const opened = () => host.callsOf("plugin:opener|open_path").map(({ path }) => path);
  const files = [environment("w.txt"), reference("r.txt")];
  await act(show("learn", {}, exerciseWithFiles("q", files)).result.current.handleOpenFiles);
  expect(opened()).toEqual([
    expect.stringMatching(/^\/data\/courses\/c\/workspaces\/.*\/w\.txt$/),
    "/data/courses/c/reference-workfiles/r.txt",
  ]);

  const judged = exerciseWithFiles("q", [...files, target("t.txt")]);
  await act(show("learn", {}, judged).result.current.handleOpenFiles);
  expect(opened().slice(2)).toEqual(["/data/courses/c/reference-workfiles/r.txt"]);
});
