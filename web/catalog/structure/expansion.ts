import { readJson, sessionStore } from "@/data/browser/browserStorage";

/** At most one root module is open, and under each module at most one sub-module. */
export interface ExpansionState {
  openRootModuleId: string | null;
  openSubByParent: Record<string, string>;
}

const ALL_CLOSED: ExpansionState = { openRootModuleId: null, openSubByParent: {} };

const keyOf = (courseId: string) => `learner.courseStructure.expansion.${courseId}`;

/** Opens the modules of a path, given from the root down, and leaves the others as they are. */
export function mergePath(state: ExpansionState, path: readonly string[]): ExpansionState {
  const [root, ...below] = path;
  if (root === undefined) return state;
  const pairs = Object.fromEntries(below.map((id, index) => [path[index], id]));
  return { openRootModuleId: root, openSubByParent: { ...state.openSubByParent, ...pairs } };
}

/** Exactly this path is open. */
export function expandPath(path: readonly string[]): ExpansionState {
  return mergePath(ALL_CLOSED, path);
}

export function isOpen(state: ExpansionState, moduleId: string, parentId: string | undefined) {
  const openId = parentId === undefined ? state.openRootModuleId : state.openSubByParent[parentId];
  return openId === moduleId;
}

export function loadExpansion(courseId: string): ExpansionState {
  const stored = readJson(sessionStore, keyOf(courseId));
  if (typeof stored !== "object" || stored === null) return ALL_CLOSED;
  const { openRootModuleId, openSubByParent }: Partial<ExpansionState> = stored;
  return {
    openRootModuleId: openRootModuleId == null ? null : String(openRootModuleId),
    openSubByParent: typeof openSubByParent === "object" ? { ...openSubByParent } : {},
  };
}

export function saveExpansion(courseId: string, state: ExpansionState): void {
  sessionStore.write(keyOf(courseId), JSON.stringify(state));
}
