import { spawn } from "node:child_process";
import { once } from "node:events";
import { mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { createInterface } from "node:readline";
import { expect } from "vitest";
import { emailOf } from "../support/localServer.ts";
import { test } from "./fixtures.ts";

const PAGE = "tovali://localhost";

test("a page of another origin may call with its credentials, and every refusal says why", async ({
  server,
}) => {
  const preflight = await fetch(`${server.address}/tovali/auth/getme`, {
    method: "OPTIONS",
    headers: {
      Origin: PAGE,
      "Access-Control-Request-Method": "PUT",
      "Access-Control-Request-Headers": "x-client-type, x-ms-blob-type",
    },
  });
  expect(preflight.status).toBeLessThan(300);
  expect(Object.fromEntries(preflight.headers)).toMatchObject({
    "access-control-allow-origin": PAGE,
    "access-control-allow-credentials": "true",
    "access-control-allow-headers": expect.stringMatching(/x-client-type.*x-ms-blob-type/),
  });

  for (const [path, body, status] of [
    ["/tovali/auth/getme", undefined, 401],
    ["/tovali/auth/login", "{", 400],
    ["/tovali/no/such/call", "{}", 404],
    ["/elsewhere", "{}", 404],
  ] as const) {
    const response = await fetch(server.address + path, {
      method: body === undefined ? "GET" : "POST",
      headers: { Origin: PAGE },
      body,
    });
    expect([path, response.status]).toEqual([path, status]);
    expect(response.headers.get("access-control-allow-origin")).toBe(PAGE);
    expect(await response.json()).toEqual({ message: expect.stringMatching(/\w/) });
  }
});

/** Starts the program itself, without a password setting; gives what it printed before listening. */
async function startWithoutPassword(data: string) {
  const program = resolve(import.meta.dirname, "../../build/linux/tovali-server");
  const { TOVALI_SERVER_PASSWORD: _, ...environment } = process.env;
  const child = spawn(program, ["--port", "0", "--data", data], {
    stdio: ["ignore", "pipe", "inherit"],
    env: environment,
  });
  const printed: string[] = [];
  for await (const line of createInterface(child.stdout)) {
    printed.push(line);
    if (line.startsWith("Listening on ")) break;
  }
  const address = printed.at(-1)?.replace("Listening on ", "") ?? "";
  const signIn = (password: string) =>
    fetch(`${address}/tovali/auth/login`, {
      method: "POST",
      headers: { "Content-Type": "application/json" },
      body: JSON.stringify({ emailOrPhone: emailOf("learner"), password }),
    });
  const stop = async () => {
    child.kill();
    await once(child, "exit");
  };
  return { printed: printed.join("\n"), signIn, stop };
}

test("a first start makes up a password, tells it once, and keeps it over a restart", async () => {
  const folder = await mkdtemp(join(tmpdir(), "tovali-server-"));
  try {
    const first = await startWithoutPassword(folder);
    const password = /^Password: (\w+) \(shown only this once\)$/m.exec(first.printed)?.[1] ?? "";
    expect(first.printed).toContain(emailOf("learner"));
    expect(password).toMatch(/^\w{12}$/);
    expect((await first.signIn(password)).status).toBe(200);
    await first.stop();

    const second = await startWithoutPassword(folder);
    expect(second.printed).not.toContain(password);
    expect((await second.signIn(password)).status).toBe(200);
    expect((await second.signIn(`${password}x`)).status).toBe(401);
    await second.stop();
  } finally {
    await rm(folder, { recursive: true, force: true });
  }
});
