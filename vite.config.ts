import { fileURLToPath } from "node:url";
import react from "@vitejs/plugin-react";
import { defineConfig } from "vite";
import { helpGuides } from "./tools/help-guides/helpGuides.ts";
import { importTemplates } from "./tools/importTemplates.ts";

const fromRoot = (path: string) => fileURLToPath(new URL(path, import.meta.url));

export default defineConfig({
  root: fromRoot("web"),
  cacheDir: fromRoot("build/vite-cache"),
  envPrefix: "TOVALI_PAGE_",
  plugins: [react(), importTemplates(), helpGuides(fromRoot("build/media"))],
  resolve: { alias: { "@": fromRoot("web") } },
  build: {
    outDir: fromRoot("build/web"),
    emptyOutDir: true,
    // WebKitGTK plays no media from a custom scheme, so the sounds travel as data addresses.
    assetsInlineLimit: (file) => (/\.(mp3|wav)$/.test(file) ? true : undefined),
  },
});
