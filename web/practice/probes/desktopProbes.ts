import {
  type DesktopItem,
  type DesktopLayoutItem,
  enumerateDesktopItems,
  getDesktopFirstItem,
  getDesktopFocusedItem,
  getDesktopLastItem,
  getDesktopLayout,
} from "@/bridge/desktop";
import type { Probe, ProbeRun } from "./probe";

type Axis = "row" | "column";
type Edge = "first" | "last";

const UNREADABLE = "could not read the desktop";
const EMPTY = "found no desktop items";

const isNamed = (name: string) => (item: DesktopItem) =>
  item.name.trim().toLowerCase() === name.trim().toLowerCase();

const notOnDesktop = (run: ProbeRun, name: string) =>
  run.fail(`could not find "${name}" on the desktop`);

async function readItems<Item>(run: ProbeRun, command: Promise<Item[]>, problem = UNREADABLE) {
  const items = await run.read(command, problem);
  return items.length > 0 ? items : run.fail(EMPTY);
}

async function readName(run: ProbeRun, command: Promise<DesktopItem | null>, problem = EMPTY) {
  return (await run.read(command, UNREADABLE))?.name || run.fail(problem);
}

const focusedItemName = (run: ProbeRun) =>
  readName(run, getDesktopFocusedItem(), "found no focused desktop item");

const itemCount: Probe = async (run) => {
  const items = await run.read(enumerateDesktopItems(), "failed to enumerate the desktop");
  const prefix = run.text("startsWith").toLowerCase();
  const isHidden = (name: string) => name.startsWith(".") || name === "desktop.ini";
  return items
    .map((item) => item.name.toLowerCase())
    .filter((name) => name !== "" && name.startsWith(prefix))
    .filter((name) => run.config.includeHidden === true || !isHidden(name)).length;
};

const focusedItemPosition: Probe = async (run) => {
  const name = await focusedItemName(run);
  const items = await readItems(run, enumerateDesktopItems(), "could not enumerate desktop items");
  return items.findIndex(isNamed(name)) + 1 || run.fail(`could not resolve position for "${name}"`);
};

const itemPosition: Probe = async (run) => {
  const name = run.itemName();
  const items = await readItems(run, enumerateDesktopItems());
  return items.findIndex(isNamed(name)) + 1 || notOnDesktop(run, name);
};

function itemCoordinate(axis: Axis): Probe {
  return async (run) => {
    const name = run.itemName();
    const layout = await readItems(run, getDesktopLayout());
    return layout.find(isNamed(name))?.[axis] ?? notOnDesktop(run, name);
  };
}

/** The names in one row from left to right, or in one column from top to bottom. */
function namesInLine(layout: DesktopLayoutItem[], axis: Axis, line: number): string[] {
  const along = axis === "row" ? "column" : "row";
  return layout
    .filter((item) => item[axis] === line)
    .sort((first, second) => first[along] - second[along])
    .map((item) => item.name);
}

function lineCount(axis: Axis): Probe {
  return async (run) => {
    const line = run.position(axis);
    return namesInLine(await readItems(run, getDesktopLayout()), axis, line).length;
  };
}

function edgeNames(edge: Edge, axis: Axis) {
  return async (run: ProbeRun) => {
    const layout = await readItems(run, getDesktopLayout());
    const line = edge === "first" ? 1 : Math.max(1, ...layout.map((item) => item[axis]));
    return namesInLine(layout, axis, line);
  };
}

function edgeCount(edge: Edge, axis: Axis): Probe {
  return async (run) => (await edgeNames(edge, axis)(run)).length;
}

export const desktopProbes = {
  DESKTOP_ITEM_COUNT: itemCount,
  DESKTOP_FOCUSED_ITEM_NAME: focusedItemName,
  DESKTOP_FOCUSED_ITEM_POSITION: focusedItemPosition,
  DESKTOP_FIRST_ITEM_NAME: (run) => readName(run, getDesktopFirstItem()),
  DESKTOP_LAST_ITEM_NAME: (run) => readName(run, getDesktopLastItem()),
  DESKTOP_ITEM_POSITION: itemPosition,
  DESKTOP_ITEM_ROW: itemCoordinate("row"),
  DESKTOP_ITEM_COLUMN: itemCoordinate("column"),
  DESKTOP_COUNT_ITEMS_IN_ROW: lineCount("row"),
  DESKTOP_COUNT_ITEMS_IN_COLUMN: lineCount("column"),
  DESKTOP_FIRST_ROW: edgeNames("first", "row"),
  DESKTOP_LAST_ROW: edgeNames("last", "row"),
  DESKTOP_FIRST_COLUMN: edgeNames("first", "column"),
  DESKTOP_LAST_COLUMN: edgeNames("last", "column"),
  DESKTOP_FIRST_ROW_ITEM_COUNT: edgeCount("first", "row"),
  DESKTOP_LAST_ROW_ITEM_COUNT: edgeCount("last", "row"),
  DESKTOP_FIRST_COLUMN_ITEM_COUNT: edgeCount("first", "column"),
  DESKTOP_LAST_COLUMN_ITEM_COUNT: edgeCount("last", "column"),
} satisfies Record<string, Probe>;
