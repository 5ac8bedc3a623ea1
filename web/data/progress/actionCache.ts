import { Dexie } from "dexie";
import { appDatabase } from "@/data/database/appDatabase";
import type { ProgressScope } from "@/data/database/syncVersions";
import type { ProgressAction } from "@/data/records/progress";

// Each answer hands the screens all the actions of its course. This copy, in the table's order,
// spares reading thousands of rows for that.
const cache = new Map<string, Promise<readonly ProgressAction[]>>();

const keyOf = ({ courseId, userId, mode }: ProgressScope) =>
  JSON.stringify([courseId, userId, mode]);

export function actionsInScope({ courseId, userId, mode }: ProgressScope) {
  return appDatabase.userProgressActionsByMode
    .where("[courseId+userId+mode]")
    .equals([courseId, userId, mode]);
}

/** Not for use inside a transaction, which would end while it waits for the copy. */
export function cachedActions(scope: ProgressScope): Promise<readonly ProgressAction[]> {
  const key = keyOf(scope);
  let actions = cache.get(key);
  if (!actions) {
    actions = actionsInScope(scope).toArray();
    actions.catch(() => cache.delete(key));
    cache.set(key, actions);
  }
  return actions;
}

/** Brings the copy up to date with written rows, once the current transaction has committed. */
export function rememberActions(written: ProgressAction[]): void {
  afterCommit(() => {
    for (const [key, actions] of cache) {
      const rows = written.filter((action) => keyOf(action) === key);
      if (rows.length > 0)
        cache.set(
          key,
          actions.then((known) => withRows(known, rows)),
        );
    }
  });
}

export function forgetActions(): void {
  afterCommit(() => cache.clear());
}

function afterCommit(update: () => void): void {
  let transaction = Dexie.currentTransaction;
  while (transaction.parent) transaction = transaction.parent;
  transaction.on("complete", update);
}

function withRows(known: readonly ProgressAction[], rows: ProgressAction[]): ProgressAction[] {
  const actions = known.slice();
  for (const row of rows) {
    const index = placeOf(row, actions);
    const replaces = actions[index]?.id === row.id && actions[index].type === row.type;
    actions.splice(index, replaces ? 1 : 0, row);
  }
  return actions;
}

function placeOf({ id, type }: ProgressAction, sorted: ProgressAction[]): number {
  let [low, high] = [0, sorted.length];
  while (low < high) {
    const middle = (low + high) >>> 1;
    const other = sorted[middle];
    if (other && (other.id === id ? other.type < type : other.id < id)) low = middle + 1;
    else high = middle;
  }
  return low;
}
