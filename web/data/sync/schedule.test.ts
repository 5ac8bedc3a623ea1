// @vitest-environment jsdom
import { afterEach, beforeEach, expect, test, vi } from "vitest";
import { requestUpload, startSchedule, stopSyncing } from "./schedule";

let runs: string[];
let uploading: boolean;

const pass = (seconds: number) => vi.advanceTimersByTime(seconds * 1000);

beforeEach(() => {
  vi.useFakeTimers({ now: 0 });
  [runs, uploading] = [[], false];
  const note = (what: string) => async () => void runs.push(`${what} at ${Date.now() / 1000}`);
  startSchedule({
    upload: note("upload"),
    uploadAndPull: note("sync"),
    isUploading: () => uploading,
  });
});

afterEach(stopSyncing);

test("answers go up together after 15 seconds, later while an upload runs", () => {
  requestUpload();
  pass(10);
  requestUpload();
  pass(10);
  requestUpload();
  uploading = true;
  pass(15);
  uploading = false;
  pass(100);
  expect(runs).toEqual(["upload at 15", "upload at 50", "sync at 120"]);
});

test("nothing runs offline or after a stop, and a returning connection starts a run", () => {
  window.dispatchEvent(new Event("offline"));
  requestUpload();
  pass(200);
  window.dispatchEvent(new Event("online"));
  pass(120);
  requestUpload();
  stopSyncing();
  window.dispatchEvent(new Event("online"));
  pass(500);
  expect(runs).toEqual(["sync at 201", "sync at 320"]);
});
