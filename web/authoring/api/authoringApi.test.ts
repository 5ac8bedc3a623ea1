import { beforeEach, describe, expect, it, vi } from "vitest";
import { makeRequest, RequestError } from "@/data/server/makeRequest";
import { blankConceptualItem } from "@/exercise/editor/blankItems";
import { exerciseBody } from "@/exercise/editor/payloads";
import { createExercise } from "./courseApi";
import { approveCourseReview, submitCourseForReview } from "./reviewApi";

vi.mock("@/data/server/makeRequest", async (original) => ({
  ...(await original()),
  makeRequest: vi.fn(),
}));

const request = vi.mocked(makeRequest);
const sent = () => request.mock.calls.map(([{ method, url, data }]) => [method, url, data]);

beforeEach(() => {
  request.mockReset();
});

it("posts the typed answer of a question that was true/false before, with each id one segment", async () => {
  const item = {
    ...blankConceptualItem("e", "short_answer"),
    answer: "Paris",
    correctAnswer: "true",
  };
  await createExercise(
    { courseId: "a/b", moduleId: "m?", chapterId: "c" },
    exerciseBody(item, [], "c"),
  );
  expect(sent()).toMatchObject([
    [
      "POST",
      "/course/a%2Fb/module/m%3F/chapter/c/exercise",
      { chapterId: "c", exerciseType: "conceptual", conceptual: { correctAnswer: "Paris" } },
    ],
  ]);
});

describe("drafts", () => {
  const draft = { id: "d", lockVersion: 4 };
  const review = { id: "r", courseId: "c", draftId: "d", lockVersion: 7 };

  it("creates a draft only when the server says that there is none", async () => {
    request.mockRejectedValueOnce(new RequestError("Not found", 404)).mockResolvedValue(draft);
    await submitCourseForReview("c");
    expect(sent().slice(1)).toEqual([
      ["POST", "/course/c/draft", {}],
      ["POST", "/course/c/draft/d/submit", { lockVersion: 4 }],
    ]);

    request.mockRejectedValueOnce(new RequestError("Request timed out."));
    await expect(submitCourseForReview("c")).rejects.toThrow("Request timed out.");
  });

  it("approves the review of this course's current draft", async () => {
    const older = { ...review, id: "older", draftId: "earlier" };
    request.mockResolvedValueOnce(draft).mockResolvedValueOnce([older, review]);
    await approveCourseReview("c");
    expect(sent().at(-1)).toEqual([
      "POST",
      "/course/c/draft/d/review/r/approve",
      { reviewLockVersion: 7, draftLockVersion: 4 },
    ]);

    request.mockResolvedValueOnce(draft).mockResolvedValueOnce({});
    await expect(approveCourseReview("c")).rejects.toThrow("is not waiting for review");
  });
});
