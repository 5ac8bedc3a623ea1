type Platform = "ios" | "macos" | "windows" | "linux" | "unknown";

interface PlatformInfo {
  os: Platform;
  isMac: boolean;
}

const MODIFIER_NAMES = {
  alt: { mac: "Option", other: "Alt" },
  ctrl: { mac: "Control", other: "Ctrl" },
  shift: { mac: "Shift", other: "Shift" },
  meta: { mac: "⌘", other: "Win" },
};

function detectPlatform(): Platform {
  if (typeof navigator === "undefined") return "unknown";
  const agent = navigator.userAgent.toLowerCase();
  const platform = navigator.platform.toLowerCase();
  if (/ipad|iphone|ipod/.test(agent)) return "ios";
  if (platform.includes("mac") || agent.includes("macintosh")) return "macos";
  if (platform.includes("win") || agent.includes("windows")) return "windows";
  return platform.includes("linux") || agent.includes("linux") ? "linux" : "unknown";
}

let platformInfo: PlatformInfo | undefined;

export function getPlatformInfo(): PlatformInfo {
  if (!platformInfo) {
    const os = detectPlatform();
    platformInfo = { os, isMac: os === "macos" || os === "ios" };
  }
  return platformInfo;
}

/** A chord as this platform's keyboard names it: "Alt+I", or "Option+I" on a Mac. */
export function shortcutLabel(key: string, modifier: keyof typeof MODIFIER_NAMES = "alt"): string {
  const { mac, other } = MODIFIER_NAMES[modifier];
  return `${getPlatformInfo().isMac ? mac : other}+${key.toUpperCase()}`;
}
