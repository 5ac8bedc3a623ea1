import { clientConfig } from "@/data/clientConfig";
import { ErrorMessages, messageOf } from "@/data/errors/errorMessages";
import type { UserId } from "@/data/records/user";
import { getActiveUser } from "@/data/users/userRows";
import { AUTHENTICATION_REQUIRED, handleSessionExpired } from "./sessionExpiry";
import { getStoredToken } from "./tokenStore";

export interface RequestOptions {
  /** The path below the server's address, with its query; build it with `apiPath`. */
  url: string;
  method: "GET" | "POST" | "PUT" | "PATCH" | "DELETE";
  data?: unknown;
  /** `data` is a multipart form and is sent as it is. */
  formData?: boolean;
  /** Sends the bearer token, and lets a 401 answer end the session. */
  requiresAuth?: boolean;
  /** Refuses to send unless this user is still the one whom the token belongs to. */
  onBehalfOf?: UserId;
  timeoutMs?: number;
}

/** Its message is a sentence for the learner; `status` is absent when no answer came. */
export class RequestError extends Error {
  constructor(
    message: string,
    readonly status?: number,
  ) {
    super(message);
  }
}

const TIMED_OUT = "Request timed out. Please check your connection and try again.";
const SIGN_IN_OR_OUT = /^\/auth\/log(in|out)($|[/?])/;

/** Resolves with the parsed JSON answer, or with its text when it is not JSON. */
export async function makeRequest<Answer = unknown>(options: RequestOptions): Promise<Answer> {
  const timeout = new AbortController();
  const timer = setTimeout(() => timeout.abort(), options.timeoutMs ?? 30_000);
  try {
    return (await exchange(options, timeout.signal)) as Answer;
  } catch (error) {
    console.error("Error making request:", error);
    if (error instanceof RequestError) throw error;
    throw new RequestError(timeout.signal.aborted ? TIMED_OUT : messageOf(error));
  } finally {
    clearTimeout(timer);
  }
}

async function exchange(options: RequestOptions, signal: AbortSignal): Promise<unknown> {
  const { url, method, data, formData, requiresAuth, onBehalfOf } = options;
  const token = requiresAuth ? await getStoredToken() : null;
  if (onBehalfOf !== undefined && (await getActiveUser())?.id !== onBehalfOf) {
    throw new RequestError(ErrorMessages.USER_NOT_FOUND);
  }
  const response = await fetch(clientConfig.urls.backend + url, {
    method,
    headers: {
      Accept: "application/json",
      "x-client-type": "desktop",
      ...(token ? { Authorization: `Bearer ${token}` } : {}),
      ...(formData ? {} : { "Content-Type": "application/json" }),
    },
    body: formData ? (data as FormData) : JSON.stringify(data),
    credentials: "include",
    signal,
  });
  if (response.ok) return isJson(response) ? response.json() : response.text();

  const rejected = requiresAuth && response.status === 401;
  // A late refusal of an earlier token says nothing about the sign-in that has followed it.
  if (rejected && !SIGN_IN_OR_OUT.test(url) && token === (await getStoredToken())) {
    await handleSessionExpired();
  }
  if (!isJson(response))
    throw new RequestError(await describeOtherFailure(response, url), response.status);
  const description = await describeJsonFailure(response);
  throw new RequestError(rejected ? ErrorMessages.PLEASE_LOG_IN : description, response.status);
}

function isJson(response: Response): boolean {
  return response.headers.get("Content-Type")?.includes("application/json") ?? false;
}

const failedWithStatus = (status: number) => `Request failed with status ${status}`;

async function describeJsonFailure(response: Response): Promise<string> {
  const body: { message?: unknown } | null = await response.json().catch(() => null);
  const detail = Array.isArray(body?.message) ? body.message.join(", ") : body?.message;
  const base = failedWithStatus(response.status);
  return typeof detail === "string" && detail.trim() && detail !== base
    ? `${base}: ${detail}`
    : base;
}

async function describeOtherFailure(response: Response, url: string): Promise<string> {
  const { status, statusText, headers } = response;
  console.error("Non-JSON error response:", {
    status,
    statusText,
    url: clientConfig.urls.backend + url,
    contentType: headers.get("Content-Type"),
    body: (await response.text()).slice(0, 200),
  });
  if (status === 401 || status === 403) return AUTHENTICATION_REQUIRED;
  if (status === 404) return `Endpoint not found: ${url}. Please check the API endpoint.`;
  return status >= 500 ? "Server error. Please try again later." : failedWithStatus(status);
}
