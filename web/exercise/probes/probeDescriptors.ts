import type { CompareSpec, DynamicInputKind } from "@/data/records/exercise";

export type ProbeConfig = Record<string, unknown>;

export type ProbeValue = number | string | boolean | string[];

export interface ProbeSettingField {
  name: string;
  type: "boolean" | "number" | "select" | "text";
  label: string;
  help: string;
  placeholder?: string;
  default?: boolean | number | string;
  options?: readonly { value: string; label: string }[];
}

export interface ProbeDescriptor {
  probeType: ProbeType;
  label: string;
  platform: "windows";
  resultType: "string" | "number" | "list" | "boolean";
  defaultCompare: CompareSpec;
  inputKind: DynamicInputKind;
  configSchema: readonly ProbeSettingField[];
}

type AnswerForm = Pick<ProbeDescriptor, "resultType" | "defaultCompare" | "inputKind">;

const TEXT: AnswerForm = {
  resultType: "string",
  defaultCompare: { mode: "string", caseSensitive: false, trim: true },
  inputKind: "text",
};
const NUMBER: AnswerForm = {
  resultType: "number",
  defaultCompare: { mode: "number", tolerance: 0 },
  inputKind: "number",
};
const LIST: AnswerForm = {
  resultType: "list",
  defaultCompare: { mode: "list", caseSensitive: false, ordered: false },
  inputKind: "list",
};
const TASKBAR_NAME: AnswerForm = { ...TEXT, defaultCompare: { mode: "taskbarName" } };
const YES_OR_NO: AnswerForm = {
  resultType: "boolean",
  defaultCompare: { mode: "boolean" },
  inputKind: "boolean",
};

export const specialFolderOptions = [
  "Desktop",
  "Documents",
  "Downloads",
  "Pictures",
  "Videos",
  "Music",
].map((folder) => ({ value: folder, label: folder }));

function probe(label: string, form: AnswerForm, ...configSchema: ProbeSettingField[]) {
  return { label, platform: "windows" as const, ...form, configSchema };
}

function textSetting(
  name: string,
  label: string,
  example: string,
  help: string,
): ProbeSettingField {
  return { name, type: "text", label, placeholder: `Example: ${example}`, help };
}

function positionSetting(name: string, label: string, help: string): ProbeSettingField {
  return { name, type: "number", label, default: 1, help };
}

const itemName = (example: string, help: string) =>
  textSetting("itemName", "Item name", example, help);

const relativePath = (example: string, help: string) =>
  textSetting("relativePath", "Relative path", example, help);

const specialFolder: ProbeSettingField = {
  name: "specialFolder",
  type: "select",
  label: "Special folder",
  default: "Desktop",
  options: specialFolderOptions,
  help: "The Windows special folder the relative path is resolved against.",
};

/** In the order in which the editor offers them. */
const CATALOGUE = {
  ALWAYS_PASS: probe("Always pass (accept any answer)", TEXT),
  DESKTOP_ITEM_COUNT: probe(
    "Desktop item count",
    NUMBER,
    {
      name: "includeHidden",
      type: "boolean",
      label: "Include hidden items",
      default: false,
      help: "Count hidden/system items on the desktop as well.",
    },
    textSetting(
      "startsWith",
      "Starts With (Optional)",
      "B",
      "Only count desktop items whose name starts with this value. Example: B, S, D, 1",
    ),
  ),
  DESKTOP_FOCUSED_ITEM_NAME: probe("Desktop focused item name", TEXT),
  DESKTOP_FOCUSED_ITEM_POSITION: probe("Desktop focused item position", NUMBER),
  DESKTOP_FIRST_ITEM_NAME: probe("Desktop first item name", TEXT),
  DESKTOP_LAST_ITEM_NAME: probe("Desktop last item name", TEXT),
  DESKTOP_ITEM_POSITION: probe(
    "Desktop item position",
    NUMBER,
    itemName(
      "Recycle Bin",
      'The desktop icon whose screen-reader position the learner must identify (the first number in "X of Y", e.g. 14 in "Notepad 14 of 38").',
    ),
  ),
  DESKTOP_ITEM_ROW: probe(
    "Desktop item row",
    NUMBER,
    itemName(
      "Recycle Bin",
      "The desktop icon whose 1-based grid row the learner must identify (top row is 1).",
    ),
  ),
  DESKTOP_ITEM_COLUMN: probe(
    "Desktop item column",
    NUMBER,
    itemName(
      "Recycle Bin",
      "The desktop icon whose 1-based grid column the learner must identify (leftmost column is 1).",
    ),
  ),
  DESKTOP_COUNT_ITEMS_IN_ROW: probe(
    "Desktop count items in row",
    NUMBER,
    positionSetting(
      "row",
      "Row",
      "The 1-based grid row whose icons the learner must count (top row is 1).",
    ),
  ),
  DESKTOP_COUNT_ITEMS_IN_COLUMN: probe(
    "Desktop count items in column",
    NUMBER,
    positionSetting(
      "column",
      "Column",
      "The 1-based grid column whose icons the learner must count (leftmost column is 1).",
    ),
  ),
  DESKTOP_FIRST_ROW: probe("Desktop first row item names", LIST),
  DESKTOP_LAST_ROW: probe("Desktop last row item names", LIST),
  DESKTOP_FIRST_COLUMN: probe("Desktop first column item names", LIST),
  DESKTOP_LAST_COLUMN: probe("Desktop last column item names", LIST),
  DESKTOP_FIRST_ROW_ITEM_COUNT: probe("Desktop first row item count", NUMBER),
  DESKTOP_LAST_ROW_ITEM_COUNT: probe("Desktop last row item count", NUMBER),
  DESKTOP_FIRST_COLUMN_ITEM_COUNT: probe("Desktop first column item count", NUMBER),
  DESKTOP_LAST_COLUMN_ITEM_COUNT: probe("Desktop last column item count", NUMBER),
  TASKBAR_NTH_ITEM_NAME: probe(
    "Taskbar nth item name",
    TASKBAR_NAME,
    positionSetting("index", "Taskbar Position", "1 = first item, 2 = second item, etc."),
  ),
  TASKBAR_FIRST_ITEM_NAME: probe("Taskbar first item name", TASKBAR_NAME),
  TASKBAR_LAST_ITEM_NAME: probe("Taskbar last item name", TASKBAR_NAME),
  TASKBAR_ITEM_COUNT: probe("Taskbar item count", NUMBER),
  TASKBAR_RUNNING_ITEM_COUNT: probe("Taskbar running item count", NUMBER),
  TASKBAR_ITEM_POSITION: probe(
    "Taskbar item position",
    NUMBER,
    itemName(
      "File Explorer",
      "The visible main taskbar element whose 1-based position the learner must identify (leftmost main taskbar element is 1).",
    ),
  ),
  SPECIAL_FOLDER_FILE_EXISTS: probe(
    "Special folder file exists",
    YES_OR_NO,
    specialFolder,
    relativePath(
      "report.docx or work\\notes.txt",
      "Path to the file, relative to the selected special folder.",
    ),
  ),
  SPECIAL_FOLDER_DIRECTORY_EXISTS: probe(
    "Special folder directory exists",
    YES_OR_NO,
    specialFolder,
    relativePath(
      "Projects or work\\archive",
      "Path to the folder, relative to the selected special folder.",
    ),
  ),
};

export type ProbeType = keyof typeof CATALOGUE;

export const DEFAULT_PROBE_TYPE: ProbeType = "DESKTOP_ITEM_COUNT";

export function isProbeType(value: unknown): value is ProbeType {
  return typeof value === "string" && Object.hasOwn(CATALOGUE, value);
}

export function probeTypeOrDefault(value: unknown): ProbeType {
  return isProbeType(value) ? value : DEFAULT_PROBE_TYPE;
}

export function probeDescriptorOf(probeType: ProbeType): ProbeDescriptor;
export function probeDescriptorOf(probeType: unknown): ProbeDescriptor | undefined;
export function probeDescriptorOf(probeType: unknown): ProbeDescriptor | undefined {
  return isProbeType(probeType) ? { probeType, ...CATALOGUE[probeType] } : undefined;
}

export function allProbeDescriptors(): ProbeDescriptor[] {
  return Object.keys(CATALOGUE)
    .filter(isProbeType)
    .map((probeType) => probeDescriptorOf(probeType));
}
