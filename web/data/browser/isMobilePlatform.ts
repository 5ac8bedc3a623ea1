import { platform } from "@/bridge/os";

export function isMobilePlatform(): boolean {
  return platform() === "android" || platform() === "ios";
}
