import { expect, test } from "vitest";
import { stubServer, stubShell } from "@/data/testing/dataLayerFixture";
import { addUser } from "@/data/users/userRows";
import { syncProgressDownstream } from "./progressPull";

test("a pull that another covers only waits, and a server without attempt history is no failure", async () => {
  stubShell("token");
  await addUser({
    id: 1,
    isSessionActive: 1,
    customProps: { tovali: { enrolledCourses: ["a", "b"] } },
  });
  const pulled: string[] = [];
  stubServer((url) => {
    pulled.push(...(/actions\/get\/(.).*learn/.exec(url)?.slice(1) ?? []));
    return Response.json(
      { success: true },
      { status: url.includes("attempt-history") ? 404 : 200 },
    );
  });
  await Promise.all(
    [["a"], ["a"], [], ["b"]].map((courseIds) => syncProgressDownstream({ courseIds })),
  );
  expect(pulled).toEqual(["a", "a", "b"]);
});
