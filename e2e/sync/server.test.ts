import { spawn } from "node:child_process";
import { once } from "node:events";
import { mkdtemp, rm } from "node:fs/promises";
import { request as httpRequest } from "node:http";
import { connect } from "node:net";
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

interface RawAnswer {
  status: number;
  message: unknown;
  /** From the first byte sent until the server closed the connection. */
  milliseconds: number;
}

/**
 * Sends a request line with its headers, and `body`, as they are on a connection of its own, and
 * waits until the server closes it, as it does after refusing a body.
 */
function sendRaw(address: string, head: string, body: Uint8Array = new Uint8Array()) {
  const { hostname, port } = new URL(address);
  return new Promise<RawAnswer>((answered) => {
    const started = performance.now();
    const socket = connect(Number(port), hostname);
    const received: Buffer[] = [];
    socket.on("data", (data) => received.push(data));
    // The body is refused before it has all been sent, so sending the rest may fail.
    socket.on("error", () => {});
    socket.on("close", () => {
      const [head = "", content = "null"] = Buffer.concat(received).toString().split("\r\n\r\n");
      answered({
        status: Number(/^HTTP\/1\.1 (\d+)/.exec(head)?.[1]),
        message: JSON.parse(content),
        milliseconds: performance.now() - started,
      });
    });
    socket.write(`${head}\r\nHost: ${hostname}\r\n\r\n`);
    socket.write(body);
  });
}

test("a body over its limit is refused before it is read, wherever it is sent", async ({
  server,
}) => {
  const signIn = "POST /tovali/auth/login HTTP/1.1\r\nContent-Type: application/json";
  // Waiting for the rest, the server would answer only after its five-second read timeout.
  const declared = await sendRaw(
    server.address,
    `${signIn}\r\nContent-Length: 400000000`,
    new Uint8Array(1024),
  );
  expect(declared).toEqual({
    status: 413,
    message: { message: expect.stringMatching(/\w/) },
    milliseconds: expect.any(Number),
  });
  expect(declared.milliseconds).toBeLessThan(1000);

  // Only as much is sent as the server reads, which a client that goes on sending cannot know.
  const overAMegabyte = Buffer.concat([
    Buffer.from(`${(20 << 20).toString(16)}\r\n`),
    new Uint8Array((1 << 20) + 1),
  ]);
  for (const request of [
    signIn,
    "POST /nothing-here HTTP/1.1",
    "PUT /tovali/auth/login HTTP/1.1",
    "PATCH /tovali/course/computer-basics HTTP/1.1",
  ]) {
    for (const [framing, body] of [
      ["Content-Length: 2097152", new Uint8Array(1024)],
      ["Transfer-Encoding: chunked", overAMegabyte],
    ] as const) {
      const { status } = await sendRaw(server.address, `${request}\r\n${framing}`, body);
      expect([request, framing, status]).toEqual([request, framing, 413]);
    }
  }
  expect(await server.peakMemoryMegabytes()).toBeLessThan(200);
  expect(await server.tokenFor("learner")).toMatch(/\w/);
});

test("uploads and the sync of a long time offline may be larger", async ({ server }) => {
  const token = await server.tokenFor("learner");
  const { uploadUrl } = await server.call<{ uploadUrl: string }>("POST", "/course/presigned-url", {
    token,
    body: { fileName: "me.png", uploadType: "profile-pic" },
  });
  const upload = await fetch(uploadUrl, { method: "PUT", body: new Uint8Array(3 << 20) });
  expect(upload.status).toBe(200);

  const hierarchy = {
    courseId: "spellingTool",
    moduleIds: ["m".repeat(36)],
    chapterId: "c".repeat(36),
  };
  const details = Array.from({ length: 5000 }, (_, index) => ({
    id: `${index}`.padStart(36, "0"),
    type: "EXERCISE_COMPLETE",
    courseId: "spellingTool",
    mode: "learn",
    timestamp: new Date(2026, 0, 1, 10, 0, index).toJSON(),
    data: {
      score: 5,
      userAnswer: "TUB",
      exercise: { id: `${index}`.padStart(36, "0"), hierarchy },
    },
  }));
  const actions = { courseId: "spellingTool", mode: "learn", details };
  // Attempts keep the exercises that they showed, about 10 kB each.
  const attempts = Array.from({ length: 200 }, (_, index) => ({
    attemptId: `attempt-${index}`,
    courseId: "spellingTool",
    completedAt: new Date(2026, 0, 1, 10, 0, index).toJSON(),
    snapshot: { resultItems: details.slice(0, 15) },
  }));
  for (const [path, body] of [
    ["/user-progress-actions/sync", actions],
    ["/attempt-history/sync", { attempts }],
  ] as const) {
    expect([path, JSON.stringify(body).length > 1 << 20]).toEqual([path, true]);
    await server.call("POST", path, { token, body });
  }
  const { data } = await server.call<{ data: { details: unknown[] } }>(
    "GET",
    "/user-progress-actions/get/spellingTool?mode=learn&version=0",
    { token },
  );
  expect(data.details).toHaveLength(5000);
  const history = await server.call<{ data: unknown[] }>("GET", "/attempt-history/sync", { token });
  expect(history.data).toHaveLength(200);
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

test("password checks and new passwords hold up no other request", async ({ server }) => {
  const slowRequests = {
    "wrong sign-ins": (index: number) =>
      postAlone(server.address, "/auth/login", {
        emailOrPhone: emailOf("admin"),
        password: `not the password ${index}`,
      }),
    registrations: (index: number) =>
      postAlone(server.address, "/auth/register", {
        name: "Mala",
        email: `mala-${index}@tovali.test`,
        password: "long enough",
      }),
    "resets with a wrong code": () =>
      postAlone(server.address, "/auth/reset-password", {
        emailOrPhone: emailOf("creator"),
        otp: "000000",
        newPassword: "long enough",
      }),
  };
  // After ten wrong codes the contact is locked, and its password stays.
  const answers: Record<string, Set<number | undefined>> = {
    "wrong sign-ins": new Set([401]),
    registrations: new Set([200]),
    "resets with a wrong code": new Set([400, 429]),
  };
  for (const [kind, send] of Object.entries(slowRequests)) {
    const requests = Array.from({ length: 40 }, (_, index) => send(index));
    // Once one has been answered, the others are at the server.
    await Promise.race(requests);
    const started = performance.now();
    const catalog = await fetch(`${server.address}/tovali/public/courses`);
    const waited = performance.now() - started;
    expect(catalog.status).toBe(200);
    // Each hash takes about 60 ms, so the rest of them in a row would take two seconds.
    expect(waited, kind).toBeLessThan(1000);
    expect([kind, new Set(await Promise.all(requests))]).toEqual([kind, answers[kind]]);
  }
  expect(await server.tokenFor("creator")).toMatch(/\w/);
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
