import { spawn } from "node:child_process";
import { once } from "node:events";
import { mkdtemp, rm } from "node:fs/promises";
import { request as httpRequest } from "node:http";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { createInterface } from "node:readline";
import { expect } from "vitest";
import { emailOf } from "../support/localServer.ts";
import { test } from "./fixtures.ts";

const PAGE = "tovali://localhost";

test("the application's pages may call with their credentials, and every refusal says why", async ({
  server,
}) => {
  for (const page of [PAGE, "http://tovali.localhost", "http://127.0.0.1:5173"]) {
    const preflight = await fetch(`${server.address}/tovali/auth/getme`, {
      method: "OPTIONS",
      headers: {
        Origin: page,
        "Access-Control-Request-Method": "PUT",
        "Access-Control-Request-Headers": "x-client-type, x-ms-blob-type",
      },
    });
    expect(preflight.status).toBeLessThan(300);
    expect(Object.fromEntries(preflight.headers)).toMatchObject({
      "access-control-allow-origin": page,
      "access-control-allow-credentials": "true",
      "access-control-allow-headers": expect.stringMatching(/x-client-type.*x-ms-blob-type/),
    });
  }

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

test("pages of other origins are refused before anything is done for them", async ({ server }) => {
  for (const origin of ["https://tovali.example", "http://127.0.0.1.tovali.example", "null"]) {
    const [preflight, request] = await Promise.all([
      fetch(`${server.address}/tovali/auth/generate-login-otp`, {
        method: "OPTIONS",
        headers: { Origin: origin, "Access-Control-Request-Method": "POST" },
      }),
      // A plain text body needs no preflight.
      fetch(`${server.address}/tovali/auth/generate-login-otp`, {
        method: "POST",
        headers: { Origin: origin, "Content-Type": "text/plain" },
        body: JSON.stringify({ emailOrPhone: emailOf("learner") }),
      }),
    ]);
    for (const response of [preflight, request]) {
      expect([origin, response.status]).toEqual([origin, 403]);
      expect(response.headers.get("access-control-allow-origin")).toBeNull();
      expect(await response.json()).toEqual({ message: expect.stringMatching(/\w/) });
    }
  }
  expect(await server.codesSentTo(emailOf("learner"))).toEqual([]);
});

test("a JSON body over a megabyte is refused unread, and uploads may be larger", async ({
  server,
}) => {
  const tooLarge = JSON.stringify({
    emailOrPhone: emailOf("learner"),
    password: Array(10_000_000).fill(1),
  });
  const signIn = (body: BodyInit) =>
    fetch(`${server.address}/tovali/auth/login`, {
      method: "POST",
      headers: { "Content-Type": "application/json" },
      body,
      duplex: "half",
    } as RequestInit);
  const inChunks = new Blob([tooLarge]).stream();
  for (const response of [await signIn(tooLarge), await signIn(inChunks)]) {
    expect(response.status).toBe(413);
    expect(await response.json()).toEqual({ message: expect.stringMatching(/\w/) });
  }
  expect(await server.peakMemoryMegabytes()).toBeLessThan(200);

  const token = await server.tokenFor("learner");
  const { uploadUrl } = await server.call<{ uploadUrl: string }>("POST", "/course/presigned-url", {
    token,
    body: { fileName: "me.png", uploadType: "profile-pic" },
  });
  const upload = await fetch(uploadUrl, { method: "PUT", body: new Uint8Array(3 << 20) });
  expect(upload.status).toBe(200);
});

/** Posts with a connection of its own, as separate clients would; gives the status. */
function postAlone(address: string, path: string, body: unknown): Promise<number | undefined> {
  const text = JSON.stringify(body);
  return new Promise((answered, failed) => {
    const request = httpRequest(`${address}/tovali${path}`, {
      method: "POST",
      agent: false,
      headers: { "Content-Type": "application/json", "Content-Length": Buffer.byteLength(text) },
    });
    request.on("response", (response) => {
      response.resume().on("end", () => answered(response.statusCode));
    });
    request.on("error", failed);
    request.end(text);
  });
}

test("password checks hold up no other request", async ({ server }) => {
  const wrongSignIns = Array.from({ length: 40 }, () =>
    postAlone(server.address, "/auth/login", {
      emailOrPhone: emailOf("admin"),
      password: "not the password",
    }),
  );
  // Once one has been answered, the others are at the server.
  await Promise.race(wrongSignIns);
  const started = performance.now();
  const catalog = await fetch(`${server.address}/tovali/public/courses`);
  const waited = performance.now() - started;
  expect(catalog.status).toBe(200);
  // Each check takes about 60 ms, so the rest of them in a row would take two seconds.
  expect(waited).toBeLessThan(1000);
  expect(new Set(await Promise.all(wrongSignIns))).toEqual(new Set([401]));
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
