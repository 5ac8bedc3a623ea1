import { execFileSync } from "node:child_process";
import { defineConfig, type PlaywrightTestConfig } from "@playwright/test";

const chromium =
  process.env.TOVALI_CHROMIUM ?? execFileSync("which", ["chromium"], { encoding: "utf8" }).trim();

const inChromium: PlaywrightTestConfig["use"] = {
  actionTimeout: 30_000,
  viewport: { width: 1280, height: 800 },
  screenshot: "only-on-failure",
  launchOptions: {
    executablePath: chromium,
    args: [
      "--autoplay-policy=no-user-gesture-required",
      "--disable-quic",
      "--use-fake-device-for-media-stream",
      "--use-fake-ui-for-media-stream",
    ],
  },
};

export default defineConfig({
  outputDir: "build/e2e-results",
  fullyParallel: true,
  forbidOnly: Boolean(process.env.CI),
  reporter: "list",
  // Generous, because polite announcements are paced by reading time. Nothing waits them out.
  timeout: 180_000,
  expect: { timeout: 30_000 },
  projects: [
    { name: "screens", testDir: "e2e/screens", use: inChromium },
    { name: "program", testDir: "e2e/program" },
    { name: "windows", testDir: "e2e/windows", workers: 1 },
    { name: "bench", testDir: "bench", testMatch: "*.spec.ts", use: inChromium },
  ],
});
