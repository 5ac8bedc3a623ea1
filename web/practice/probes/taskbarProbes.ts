import { getTaskbarLayout, type TaskbarItem } from "@/bridge/desktop";
import { taskbarNamesMatch } from "@/exercise/probes/compareDynamicAnswer";
import type { Probe, ProbeRun } from "./probe";

async function readTaskbar(run: ProbeRun): Promise<TaskbarItem[]> {
  const items = await run.read(getTaskbarLayout(), "could not read the taskbar");
  return items.length > 0 ? items : run.fail("found no taskbar items");
}

async function nameAt(run: ProbeRun, place: number | "last"): Promise<string> {
  const items = await readTaskbar(run);
  const position = place === "last" ? items.length : place;
  return (
    items.find((item) => item.position === position)?.name ??
    run.fail(`found no item at ${place === "last" ? "the last position" : `position ${place}`}`)
  );
}

export const taskbarProbes = {
  TASKBAR_NTH_ITEM_NAME: (run) => nameAt(run, run.position("index", "position")),
  TASKBAR_FIRST_ITEM_NAME: (run) => nameAt(run, 1),
  TASKBAR_LAST_ITEM_NAME: (run) => nameAt(run, "last"),
  TASKBAR_ITEM_COUNT: async (run) => (await readTaskbar(run)).length,
  TASKBAR_RUNNING_ITEM_COUNT: async (run) =>
    (await readTaskbar(run)).filter((item) => item.kind === "app" && item.isRunning).length,
  TASKBAR_ITEM_POSITION: async (run) => {
    const name = run.itemName();
    const items = await readTaskbar(run);
    return (
      items.find((item) => taskbarNamesMatch(item.name, name))?.position ??
      run.fail(`could not find "${name}" on the taskbar`)
    );
  },
} satisfies Record<string, Probe>;
