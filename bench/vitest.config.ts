import { resolve } from "node:path";
import { defineConfig } from "vitest/config";

export default defineConfig({
  root: import.meta.dirname,
  cacheDir: resolve(import.meta.dirname, "../build/vite-cache"),
  resolve: { alias: { "@": resolve(import.meta.dirname, "../web") } },
  test: { include: ["*.bench.ts"], fileParallelism: false, testTimeout: 3_600_000 },
});
