import { expect, test } from "vitest";
import { LocalServer } from "../e2e/support/localServer.ts";
import { COURSE } from "../e2e/sync/course.ts";
import { runSeeds } from "../e2e/sync/randomRun.ts";
import { recordFigure } from "./support/figures.ts";

const SEEDS = Number(process.env.TOVALI_BENCH_SEEDS ?? 1000);
// A run mostly waits for password hashing and delayed replies, so several go side by side.
const SERVERS = 4;

test("no answer is lost in any random run", async () => {
  const seeds = Array.from({ length: SEEDS }, (_, index) => index + 1);
  const lanes = Array.from({ length: SERVERS }, async (_, lane) => {
    const server = await LocalServer.launch({ courses: [COURSE] });
    try {
      await runSeeds(
        server,
        seeds.filter((seed) => seed % SERVERS === lane),
      );
    } finally {
      await server.dispose();
    }
  });
  // A lane ends at its first faulty run.
  const faults = (await Promise.allSettled(lanes)).filter(({ status }) => status === "rejected");
  recordFigure(`Random two-device runs with a lost answer, of ${SEEDS}`, faults.length, "", 0);
  expect(faults).toEqual([]);
});
