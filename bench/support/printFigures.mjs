// Prints the figures that the benchmarks have recorded, as a Markdown table.
import { readFileSync } from "node:fs";

const lines = readFileSync(process.argv[2], "utf8").trim().split("\n");
const amount = (value, unit) =>
  `${Number(value?.toFixed(Math.abs(value) < 10 ? 2 : 0))} ${unit}`.trim();

const rows = lines.map((line) => {
  const { name, value, unit, atMost } = JSON.parse(line);
  if (atMost === undefined) return [name, amount(value, unit), "", ""];
  const isMet = value !== null && value <= atMost;
  return [name, amount(value, unit), amount(atMost, unit), isMet ? "met" : "**missed**"];
});

const heading = ["figure", "measured", "at most", "goal"];
const widths = heading.map((_, column) =>
  Math.max(...[heading, ...rows].map((row) => row[column].length)),
);
for (const row of [heading, widths.map((width) => "-".repeat(width)), ...rows]) {
  console.log(`| ${row.map((cell, column) => cell.padEnd(widths[column])).join(" | ")} |`);
}
