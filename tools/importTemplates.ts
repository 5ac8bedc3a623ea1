import { readFileSync } from "node:fs";
import type { Plugin } from "vite";
import { docxPackage } from "../web/assets/templates/docxPackage.ts";
import { exerciseTemplate } from "../web/assets/templates/exerciseTemplate.ts";
import { moduleTemplate } from "../web/assets/templates/moduleTemplate.ts";

const documents = [moduleTemplate, exerciseTemplate];

function templateAssets() {
  const readme = readFileSync(new URL("../web/assets/templates/README.md", import.meta.url));
  return new Map<string, Uint8Array>([
    ["templates/README.md", readme],
    ...documents.map((source) => [`templates/${source.fileName}`, docxPackage(source)] as const),
  ]);
}

/** Writes the .docx import templates into the built page, and serves them during development. */
export function importTemplates(): Plugin {
  return {
    name: "import-templates",
    generateBundle() {
      for (const [fileName, source] of templateAssets()) {
        this.emitFile({ type: "asset", fileName, source });
      }
    },
    configureServer(server) {
      server.middlewares.use("/templates", (request, response, next) => {
        const asset = templateAssets().get(`templates${request.url}`);
        if (asset) response.end(asset);
        else next();
      });
    },
  };
}
