import { resolve } from "node:path";
import { build, type InlineConfig, type Rolldown } from "vite";

export type DataLayer = typeof import("./dataLayer.ts");

/** One script that leaves the data layer in a variable `dataLayer`. */
export async function bundleDataLayer({
  plugins,
  external = [],
}: {
  plugins?: InlineConfig["plugins"];
  external?: string[];
} = {}): Promise<string> {
  const [bundle] = (await build({
    configFile: false,
    logLevel: "error",
    plugins,
    define: { "process.env.NODE_ENV": '"production"' },
    resolve: { alias: { "@": resolve(import.meta.dirname, "../../web") } },
    build: {
      write: false,
      minify: false,
      lib: {
        entry: resolve(import.meta.dirname, "dataLayer.ts"),
        formats: ["iife"],
        name: "dataLayer",
      },
      rolldownOptions: { external, output: { globals: (name) => name } },
    },
  })) as Rolldown.RolldownOutput[];
  if (!bundle) throw new Error("The data layer was not bundled");
  return bundle.output[0].code;
}
