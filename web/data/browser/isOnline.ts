export function isOnline(): boolean {
  return globalThis.navigator?.onLine !== false;
}
