import { test } from "./fixtures.ts";
import { runSeeds } from "./randomRun.ts";

test.for([1, 2, 3, 4, 5])("no answer is lost or miscredited in random run %i", (seed, { server }) =>
  runSeeds(server, [seed]),
);
