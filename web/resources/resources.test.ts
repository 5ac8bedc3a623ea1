import { expect, onTestFinished, test, vi } from "vitest";
import { formatFileSize } from "./attachments/attachmentLabels";
import { isVideoHostLink, parseVideoStartTime } from "./mediaAddress";
import { materialViewEvents } from "./resourceEvents";
import { summaryEntries } from "./summaryEntries";
import { startPlaybackRecord } from "./video/playbackRecord";

test.each([
  [0, undefined],
  [500, "500 B"],
  [1536, "1.5 KB"],
  [10240, "10 KB"],
  [2 ** 40, "1024 GB"],
])("%i bytes read %j", (bytes, text) => expect(formatFileSize(bytes)).toBe(text));

test.each([
  ["#t=1h1m30s", 3690],
  ["?a=1&t=75.5&b=2", 75.5],
  ["?t=45", 0],
  ["#t=soon", 0],
])("an address ending in %s starts at %d s", (ending, seconds) => {
  expect(parseVideoStartTime(`https://example.test/v${ending}`)).toBe(seconds);
});

test("a video site is known by its host, not by a look-alike", () => {
  const links = [
    "https://m.YouTube.com/watch",
    "https://notyoutube.com/youtube.com",
    "youtube.com",
  ];
  expect(links.map(isVideoHostLink)).toEqual([true, false, false]);
});

test("a blank study text records no view but keeps its number", () => {
  const events = materialViewEvents([{ content: [" "] }, { content: "Text" }], { chapterId: "c" });
  expect(events).toMatchObject([{ itemId: "c:note:2" }]);
});

test("authored summaries win over a summary section", () => {
  const content = { texts: [{ sectionTitle: " CHAPTER summary", content: "From the text" }] };
  const titles = (reviewAndReflections: string[]) =>
    summaryEntries(content, { reviewAndReflections }).map(({ title }) => title);
  expect([titles([" "]), titles(["Authored"])]).toEqual([["Chapter Summary"], ["Summary 1"]]);
});

test("a playback counts only the time played, from its first start", () => {
  vi.useFakeTimers({ now: 0 });
  onTestFinished(() => void vi.useRealTimers());
  const event = { kind: "video_play" } as const;
  const [unplayed, played] = [startPlaybackRecord(event), startPlaybackRecord(event)];
  for (const [at, isPlaying] of [
    [2_000, true],
    [12_000, false],
    [20_000, true],
  ] as const) {
    vi.setSystemTime(at);
    played.setPlaying(isPlaying);
  }
  vi.setSystemTime(25_000);
  expect(unplayed.close()).toEqual({ ...event, occurredAt: new Date(0) });
  expect(played.close()).toEqual({ ...event, occurredAt: new Date(2_000), durationMs: 15_000 });
});
