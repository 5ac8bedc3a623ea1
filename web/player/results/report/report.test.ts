// @vitest-environment jsdom
import { execFileSync } from "node:child_process";
import { afterEach, describe, expect, it, vi } from "vitest";
import { exists, writeFile } from "@/bridge/fs";
import type { AttemptSnapshot } from "@/data/records/attempt";
import { testExercise } from "@/exercise/model/testExercises";
import { getToasts } from "@/frame/toast/showToast";
import { buildResultItems } from "@/player/results/figures/resultStatistics";
import { testSnapshot } from "@/player/results/testSnapshot";
import { downloadAttemptPdf } from "./downloadAttemptPdf";
import { layoutAttemptReport } from "./layoutAttemptReport";
import { serialisePdf } from "./serialisePdf";

vi.mock("@/bridge/fs");

/** What a PDF reader finds on the pages; text drawn beyond a page's edge is not among it. */
function readBack(snapshot: AttemptSnapshot): string {
  const input = serialisePdf(layoutAttemptReport(snapshot));
  return execFileSync("pdftotext", ["-raw", "-", "-"], { input, encoding: "utf8" });
}

it("continues a card that is taller than a page, losing no word", () => {
  const words = Array.from({ length: 2000 }, (_, index) => `word${index}`);
  const exercise = {
    ...testExercise("text-answer", { correct: "a (b) \\ c" }),
    question: words.slice(0, 900).join(" "),
    notes: words.slice(900).join("\n"),
  };
  const text = readBack(testSnapshot({ resultItems: buildResultItems({}, [exercise]) }));

  expect(text.match(/word\d+/g)).toEqual(words);
  expect(text).toContain("a (b) \\ c");
  expect(text).toContain("Question 1 of 1 (continued)");
  expect(text).toMatch(/Page (\d) of \1\s*$/);
});

it("reports the figures of a spelling attempt in test mode only", () => {
  const spellingTool = {
    resultMessage: "Keep going.",
    correctExercises: 14,
    totalExercises: 15,
    earnedPoints: 70,
    maxPoints: 75,
    incorrectRows: [
      { questionType: "Unscramble", questionDescription: "", userAnswer: "", correctAnswer: "CAT" },
    ],
  };
  expect(readBack(testSnapshot({ spellingTool }))).toMatch(/14\/15.*\+70.*Not answered.*CAT/s);
  expect(readBack(testSnapshot({ spellingTool, mode: "learn" }))).toMatch(/Keep going\.\s+Page 1/);
});

describe("when the earlier report is locked", () => {
  afterEach(() => {
    vi.useRealTimers();
  });

  it.each([
    [true, "PDF saved to Downloads: Word-Basics-Lesson-1-Fonts-Intro--test-result-2.pdf"],
    [false, "Unable to download PDF. Please try again."],
  ])("claims success only for a download that arrives (%s)", async (arrives, message) => {
    vi.useFakeTimers();
    const downloads = ["Word-Basics-Lesson-1-Fonts-Intro--test-result.pdf"];
    vi.mocked(writeFile).mockRejectedValue(new Error("in use"));
    vi.mocked(exists).mockImplementation(async (name) => downloads.includes(name));
    Object.assign(URL, { createObjectURL: () => "blob:report", revokeObjectURL: () => {} });
    vi.spyOn(HTMLAnchorElement.prototype, "click").mockImplementation(function (
      this: HTMLAnchorElement,
    ) {
      if (arrives) downloads.push(this.download);
    });

    void downloadAttemptPdf(testSnapshot());
    await vi.advanceTimersByTimeAsync(3500);
    expect(getToasts().at(-1)?.content).toBe(message);
  });
});

it("places the head of the first page on the usual lines", () => {
  const [page = []] = layoutAttemptReport(testSnapshot({ chapterSummaryLines: ["Keep going."] }));
  const baselines = (text: string) =>
    page.filter((line) => line.endsWith(`(${text}) Tj ET`)).map((line) => line.split(" ")[9]);
  const heads = ["Word Basics", "Lesson 1: Fonts \\(Intro\\)", "Your score: 40%"];
  expect(heads.flatMap(baselines)).toEqual(["796", "778", "732"]);
  const completions = page.filter((line) => line.includes(" Td (Completed "));
  expect(completions.map((line) => line.split(" ")[9])).toEqual(["749", "714"]);
  expect(page).toContain("q 0.82 0.84 0.87 RG 1 w 42 692 m 553 692 l S Q");
  // Labels and values of the two rows of figures, and the section after them.
  expect(["Time Taken", "1 min 1 sec", "Not Answered"].flatMap(baselines)).toEqual([
    "664",
    "634",
    "594",
  ]);
  expect(baselines("0").at(-1)).toBe("564");
  expect(baselines("Chapter Summary")).toEqual(["538"]);
});
