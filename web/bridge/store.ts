import { invoke } from "./invoke";

/** A key-value file in the application's data folder that only this user can read. */
export interface Store {
  /** Undefined when the key is absent. */
  get(key: string): Promise<unknown>;
  set(key: string, value: unknown): Promise<void>;
  delete(key: string): Promise<void>;
  save(): Promise<void>;
}

export interface StoreOptions {
  defaults?: Record<string, unknown>;
  /** Whether each change is written at once; on unless switched off. */
  autoSave?: boolean;
}

export async function loadStore(name: string, options?: StoreOptions): Promise<Store> {
  await invoke("plugin:store|load", { name, ...options });
  return {
    get: async (key) => (await invoke<unknown>("plugin:store|get", { name, key })) ?? undefined,
    set: (key, value) => invoke("plugin:store|set", { name, key, value }),
    delete: (key) => invoke("plugin:store|delete", { name, key }),
    save: () => invoke("plugin:store|save", { name }),
  };
}
