import { appendFileSync, mkdirSync } from "node:fs";
import { dirname, resolve } from "node:path";

const FIGURES_FILE = resolve(import.meta.dirname, "../../build/bench/figures.jsonl");

/** Notes a figure for the table that `make bench` prints. A miss shows there, and fails nothing. */
export function recordFigure(name: string, value: number, unit: string, atMost?: number): void {
  mkdirSync(dirname(FIGURES_FILE), { recursive: true });
  appendFileSync(FIGURES_FILE, `${JSON.stringify({ name, value, unit, atMost })}\n`);
}

/** The value that this share of all values does not exceed. */
export function percentile(values: readonly number[], share: number): number {
  return values.toSorted((a, b) => a - b)[Math.ceil(share * values.length) - 1] ?? Number.NaN;
}

export const median = (values: readonly number[]) => percentile(values, 0.5);
