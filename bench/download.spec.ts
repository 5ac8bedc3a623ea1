import { once } from "node:events";
import { readFileSync, rmSync, statSync } from "node:fs";
import { createServer } from "node:http";
import type { AddressInfo } from "node:net";
import { join } from "node:path";
import { setTimeout as pause } from "node:timers/promises";
import { expect, test } from "../e2e/support/program/fixtures.ts";
import { recordFigure } from "./support/figures.ts";

const BLOCK = Buffer.alloc(2 ** 20, "course material");
const SIZE = 2 ** 30;
const ROUNDS = 5;

async function serveLargeFile(): Promise<string> {
  const server = createServer(async (_request, response) => {
    response.writeHead(200, { "Content-Length": SIZE });
    for (let sent = 0; sent < SIZE; sent += BLOCK.length) {
      if (!response.write(BLOCK)) await once(response, "drain");
    }
    response.end();
  });
  await once(server.listen(0, "127.0.0.1").unref(), "listening");
  return `http://127.0.0.1:${(server.address() as AddressInfo).port}/`;
}

function memoryMb(pid: number, measure: "VmRSS" | "VmHWM"): number {
  const status = readFileSync(`/proc/${pid}/status`, "utf8");
  return Number(new RegExp(`${measure}:\\s+(\\d+)`).exec(status)?.[1]) / 1024;
}

async function timed(work: Promise<unknown>): Promise<number> {
  const start = performance.now();
  await work;
  return Math.round(performance.now() - start);
}

test("a gigabyte downloads nearly as fast as with curl, in little memory, blocking nothing", async ({
  program,
  desktop,
}) => {
  await program.start();
  const url = await serveLargeFile();
  const destPath = join(desktop.home, "Downloads/large.bin");
  const times = { curl: [] as number[], ours: [] as number[], otherCommand: [] as number[] };
  await pause(2000);
  const memoryBefore = memoryMb(program.pid, "VmRSS");

  for (let round = 0; round < ROUNDS; round++) {
    times.curl.push(await timed(desktop.run("curl", "-so", destPath, url)));
    rmSync(destPath);
    const download = timed(program.main.invoke("download_file", { url, destPath }));
    await pause(100);
    times.otherCommand.push(await timed(program.main.invoke("plugin:speech|is_speaking")));
    times.ours.push(await download);
    expect(statSync(destPath).size).toBe(SIZE);
    rmSync(destPath);
  }

  const ratio = Math.min(...times.ours) / Math.min(...times.curl);
  const addedMb = memoryMb(program.pid, "VmHWM") - memoryBefore;
  recordFigure("Download of 1 GB, against curl", ratio, "times", 1.2);
  recordFigure("Download of 1 GB, added memory", addedMb, "MB", 20);
  recordFigure("Download of 1 GB, slowest other command", Math.max(...times.otherCommand), "ms");
  expect(Math.max(...times.otherCommand)).toBeLessThan(Math.min(...times.ours) / 2);
});
