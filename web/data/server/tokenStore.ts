import { loadStore, type Store } from "@/bridge/store";

const FILE = "auth.json";
const KEY = "auth_token";

let loaded: Promise<Store> | undefined;

/**
 * The shell keeps a loaded store for the program's whole run, so one load serves every later
 * read: each request reads the token, and a round trip to the shell is not free at start-up.
 */
function tokenFile(): Promise<Store> {
  loaded ??= loadStore(FILE, { defaults: {}, autoSave: true }).catch((error: unknown) => {
    loaded = undefined;
    throw error;
  });
  return loaded;
}

// None of these throws: without a token a request simply goes out unauthenticated.

export async function getStoredToken(): Promise<string | null> {
  try {
    const token = await (await tokenFile()).get(KEY);
    return typeof token === "string" ? token : null;
  } catch (error) {
    console.error("[tokenStore] Could not read the token:", error);
    return null;
  }
}

export async function setStoredToken(token: string): Promise<void> {
  try {
    await (await tokenFile()).set(KEY, token);
  } catch (error) {
    console.error("[tokenStore] Could not store the token:", error);
  }
}

/** Writes the file only when there is a token to remove, as there is none on a signed-out start. */
export async function clearStoredToken(): Promise<void> {
  try {
    const store = await tokenFile();
    if ((await store.get(KEY)) === undefined) return;
    await store.delete(KEY);
    await store.save();
  } catch (error) {
    console.error("[tokenStore] Could not clear the token:", error);
  }
}
