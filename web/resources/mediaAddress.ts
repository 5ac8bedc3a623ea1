const VIDEO_HOSTS = ["youtube.com", "youtu.be", "vimeo.com", "drive.google.com", "docs.google.com"];

const parse = (url: string | undefined) => (url && URL.canParse(url) ? new URL(url) : undefined);

/** Addresses come from course authors; nothing but http and https is opened or played. */
export function isWebAddress(url: string | undefined): url is string {
  return ["http:", "https:"].includes(parse(url)?.protocol ?? "");
}

/** Whether the address leads to a video site's page, which has no file to download. */
export function isVideoHostLink(url: string | undefined): boolean {
  const hostname = parse(url)?.hostname ?? "";
  return VIDEO_HOSTS.some((host) => hostname === host || hostname.endsWith(`.${host}`));
}

/** The start offset in seconds that "#t=" or "&t=" names, as in 1h2m3s or 75.5; else 0. */
export function parseVideoStartTime(url: string): number {
  const value = /[#&]t=([^&]*)/.exec(url)?.[1] ?? "";
  const parts = /^(?:(\d+)h)?(?:(\d+)m)?(?:(\d+)s)?$/.exec(value);
  if (parts) {
    const [, hours = 0, minutes = 0, seconds = 0] = parts;
    return Number(hours) * 3600 + Number(minutes) * 60 + Number(seconds);
  }
  const seconds = Number(value);
  return Number.isFinite(seconds) && seconds > 0 ? seconds : 0;
}
