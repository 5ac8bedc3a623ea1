import { readdirSync, readFileSync } from "node:fs";
import { setTimeout as pause } from "node:timers/promises";

const MS_PER_CLOCK_TICK = 10;
const IDLE_MS = 20_000;

/** The fields of /proc/PID/stat from the state on; none when the process has gone. */
function statOf(pid: number): number[] {
  try {
    return readFileSync(`/proc/${pid}/stat`, "utf8").split(") ")[1]?.split(" ").map(Number) ?? [];
  } catch {
    return [];
  }
}

/** A program and the web view's processes that it started. */
export function processGroup(leader: number): number[] {
  return readdirSync("/proc")
    .map(Number)
    .filter((pid) => pid > 0 && statOf(pid)[2] === leader);
}

const sum = (values: number[]) => values.reduce((total, value) => total + value, 0);

/** In MB, with shared pages divided among their users. */
export function memoryOf(pids: number[]): number {
  const kilobytes = (pid: number) =>
    Number(/^Pss:\s+(\d+)/m.exec(readFileSync(`/proc/${pid}/smaps_rollup`, "utf8"))?.[1]);
  return sum(pids.map(kilobytes)) / 1024;
}

/** The percentage of one core that the processes take while nobody does anything. */
export async function idleLoadOf(pids: number[]): Promise<number> {
  const ticks = () => sum(pids.flatMap((pid) => statOf(pid).slice(11, 13)));
  const before = ticks();
  await pause(IDLE_MS);
  return (((ticks() - before) * MS_PER_CLOCK_TICK) / IDLE_MS) * 100;
}
