import { loadStore } from "@/bridge/store";

const FILE = "auth.json";
const KEY = "auth_token";

// None of these throws: without a token a request simply goes out unauthenticated.

export async function getStoredToken(): Promise<string | null> {
  try {
    const token = await (await loadStore(FILE)).get(KEY);
    return typeof token === "string" ? token : null;
  } catch (error) {
    console.error("[tokenStore] Could not read the token:", error);
    return null;
  }
}

export async function setStoredToken(token: string): Promise<void> {
  try {
    await (await loadStore(FILE, { defaults: {}, autoSave: true })).set(KEY, token);
  } catch (error) {
    console.error("[tokenStore] Could not store the token:", error);
  }
}

export async function clearStoredToken(): Promise<void> {
  try {
    const store = await loadStore(FILE);
    await store.delete(KEY);
    await store.save();
  } catch (error) {
    console.error("[tokenStore] Could not clear the token:", error);
  }
}
