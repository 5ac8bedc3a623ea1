import { beforeEach, expect, test, vi } from "vitest";
import { stubServer, stubShell } from "@/data/testing/dataLayerFixture";
import { apiPath } from "./apiPath";
import { makeRequest } from "./makeRequest";
import { rearmSessionExpiry, setSessionExpiredHandler } from "./sessionExpiry";
import { setStoredToken } from "./tokenStore";

const expired = vi.fn();
const get = (url = "/things?page=2") => makeRequest({ url, method: "GET", requiresAuth: true });

beforeEach(() => {
  stubShell("first-token");
  expired.mockClear();
  setSessionExpiredHandler(expired);
  rearmSessionExpiry();
});

test.for<[number, object | string, string]>([
  [400, { message: ["a", "b"] }, "Request failed with status 400: a, b"],
  [400, { message: " " }, "Request failed with status 400"],
  [409, { message: "Room 401 is taken" }, "Request failed with status 409: Room 401 is taken"],
  [403, "no", "Authentication required. Please log in."],
  [404, "no", "Endpoint not found: /things?page=2. Please check the API endpoint."],
  [503, "no", "Server error. Please try again later."],
  [418, "no", "Request failed with status 418"],
])(
  "status %i with %j is put in words and leaves the session alone",
  async ([status, body, message]) => {
    stubServer(() =>
      typeof body === "string" ? new Response(body, { status }) : Response.json(body, { status }),
    );
    await expect(get()).rejects.toMatchObject({ message, status });
    expect(expired).not.toHaveBeenCalled();
  },
);

test("a burst of 401 answers ends the session once, and later requests carry no token", async () => {
  const server = stubServer(() => Response.json({}, { status: 401 }));
  await Promise.all([1, 2, 3].map(() => expect(get()).rejects.toThrow(/^Please log in$/)));
  await expect(get()).rejects.toThrow();
  expect(expired).toHaveBeenCalledOnce();
  expect(server.mock.calls[0]?.[1].headers).toHaveProperty("Authorization", "Bearer first-token");
  expect(server.mock.calls[3]?.[1].headers).not.toHaveProperty("Authorization");
});

test("a 401 to a sign-out, a public call or an earlier token does not end the session", async () => {
  stubServer(async (url) => {
    if (url.endsWith("/slow")) await setStoredToken("second-token");
    return Response.json({}, { status: 401 });
  });
  await expect(get("/auth/logout?all=1")).rejects.toThrow();
  await expect(makeRequest({ url: "/public", method: "GET" })).rejects.toThrow("status 401");
  await expect(get("/slow")).rejects.toThrow();
  expect(expired).not.toHaveBeenCalled();
});

test("a silent server times out", async () => {
  stubServer(
    (_, { signal }) => new Promise((_, reject) => signal?.addEventListener("abort", reject)),
  );
  await expect(makeRequest({ url: "/", method: "GET", timeoutMs: 1 })).rejects.toThrow(
    "Request timed out.",
  );
});

test("an id cannot change the path that it is put into", () => {
  expect(apiPath`/course/${"../auth?x#y"}/draft`).toBe("/course/..%2Fauth%3Fx%23y/draft");
  for (const id of ["", ".", ".."]) expect(() => apiPath`/course/${id}`).toThrow();
});
