import { defineConfig, mergeConfig } from "vitest/config";
import viteConfig from "./vite.config.ts";

export default mergeConfig(
  viteConfig,
  defineConfig({
    // The packages may be a link to a folder outside the project.
    server: { fs: { strict: false } },
    test: {
      projects: [
        {
          extends: true,
          test: { name: "logic", include: ["**/*.test.ts"], setupFiles: ["fake-indexeddb/auto"] },
        },
        {
          extends: true,
          test: {
            name: "components",
            include: ["**/*.test.tsx"],
            environment: "jsdom",
            globals: true,
            setupFiles: ["fake-indexeddb/auto"],
          },
        },
        {
          // The data layer against the real server, which must be built first.
          extends: true,
          test: { name: "sync", root: import.meta.dirname, include: ["e2e/sync/*.test.ts"] },
        },
      ],
      silent: "passed-only",
      testTimeout: 60_000,
    },
  }),
);
