import { expect, test } from "vitest";
import { suggestedLevels } from "./suggestions";

test("the topic of a recent chapter is suggested first, then six other levels", () => {
  const modules = ["a", "b", "c"].flatMap((topic) => {
    const ids = [1, 2, 3, 4, 5].map((level) => `${topic}${level}`);
    const levels = ids.map((id) => ({ id, title: topic, chapterIds: [`${id}-chapter`] }));
    return [{ id: topic, title: "topic", submoduleIds: ids }, ...levels];
  });
  const topics = suggestedLevels(modules, ["b2-chapter"]).map(({ title }) => title);
  expect(topics.join("")).toMatch(/^b{5}[ac]{6}$/);
});
