import { injectedServerAddress } from "@/bridge/host";
import { supportContactOf } from "./supportContact";

const LOCAL_SERVER = "http://127.0.0.1:8470";

const ENVIRONMENTS: Record<string, "prod" | "staging"> = {
  prod: "prod",
  production: "prod",
  staging: "staging",
};

const settings: Record<string, string | undefined> = import.meta.env;

const server = (injectedServerAddress() || settings.TOVALI_PAGE_SERVER || LOCAL_SERVER).replace(
  /\/+$/,
  "",
);

/** The build's settings; each TOVALI_PAGE_* variable replaces a default that suits the local server. */
export const clientConfig = {
  mode: "desktop" as "desktop" | "web",
  env: ENVIRONMENTS[import.meta.env.MODE] ?? "dev",
  urls: {
    backend: `${server}/tovali`,
    countries: settings.TOVALI_PAGE_COUNTRIES_URL || `${server}/countries`,
  },
  privacyPolicyUrl: settings.TOVALI_PAGE_PRIVACY_POLICY_URL || "https://tovali.example/privacy",
  accountDeletionEmail: settings.TOVALI_PAGE_DELETION_EMAIL || "privacy@tovali.example",
  ...supportContactOf(settings),
  /** Milliseconds between background synchronisations. */
  synchronizeDuration: 120_000,
  /** Milliseconds from a local progress write to its upload. */
  progressUploadDelay: 15_000,
  otp_test_mode: false,
} as const;

export function isWebMode(): boolean {
  return clientConfig.mode === "web";
}
