// Builds the page and writes the C++ source that carries its files, Brotli-compressed.
// Usage: node tools/embedPage.mjs <page folder> <source file> <quality>
import { readdir, readFile, writeFile } from "node:fs/promises";
import { join, relative } from "node:path";
import { promisify } from "node:util";
import { brotliCompress, constants } from "node:zlib";
import { build } from "vite";

const [pageFolder, sourceFile, quality] = process.argv.slice(2);

// Compilers read a string literal many times faster than a list of numbers.
const ESCAPES = Array.from({ length: 256 }, (_, byte) => {
  const letter = String.fromCharCode(byte);
  return /[\w ./-]/.test(letter) ? letter : `\\${byte.toString(8).padStart(3, "0")}`;
});

function stringView(bytes) {
  return `{"${Array.from(bytes, (byte) => ESCAPES[byte]).join("")}", ${bytes.length}}`;
}

async function assetEntry(key) {
  const data = await promisify(brotliCompress)(await readFile(join(pageFolder, key.toString())), {
    params: { [constants.BROTLI_PARAM_QUALITY]: Number(quality) },
  });
  return `    {${stringView(key)}, ${stringView(data)}},`;
}

await build({ logLevel: "error", build: { outDir: pageFolder, reportCompressedSize: false } });

const keys = (await readdir(pageFolder, { recursive: true, withFileTypes: true }))
  .filter((entry) => entry.isFile())
  .map((entry) => Buffer.from(`/${relative(pageFolder, join(entry.parentPath, entry.name))}`))
  .sort(Buffer.compare);

const source = `#include "config/embedded_assets.h"

tovali::AssetTable tovali::embedded_assets() {
  static constexpr Asset kEntries[] = {
${(await Promise.all(keys.map(assetEntry))).join("\n")}
  };
  return {kEntries};
}
`;

const earlier = await readFile(sourceFile, "utf8").catch(() => "");
if (source !== earlier) await writeFile(sourceFile, source);
