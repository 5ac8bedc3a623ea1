/** Browser storage that never throws: when it is full or unavailable, reads give null. */
export interface TextStore {
  read(key: string): string | null;
  /** Whether the value was stored. */
  write(key: string, value: string): boolean;
  remove(key: string): void;
}

function orElse<T>(fallback: T, access: () => T): T {
  try {
    return access();
  } catch {
    return fallback;
  }
}

// Merely naming `localStorage` can throw, so it is looked up inside the guard.
function guarded(storage: () => Storage): TextStore {
  return {
    read: (key) => orElse(null, () => storage().getItem(key)),
    write: (key, value) =>
      orElse(false, () => {
        storage().setItem(key, value);
        return true;
      }),
    remove: (key) => orElse(undefined, () => storage().removeItem(key)),
  };
}

export const localStore = guarded(() => localStorage);
export const sessionStore = guarded(() => sessionStorage);

/** The parsed value, or null when it is missing or malformed. */
export function readJson(store: TextStore, key: string): unknown {
  return orElse<unknown>(null, () => JSON.parse(store.read(key) ?? "null"));
}
