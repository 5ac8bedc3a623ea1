const userAgent = globalThis.navigator?.userAgent?.toLowerCase() ?? "";
const platform = globalThis.navigator?.platform?.toLowerCase() ?? "";

export const isMacOs = /ipad|iphone|ipod|macintosh/.test(userAgent) || platform.includes("mac");

export const isWindows = !isMacOs && (platform.includes("win") || userAgent.includes("windows"));
