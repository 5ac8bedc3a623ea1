import { makeRequest, RequestError, type RequestOptions } from "@/data/server/makeRequest";

export function authoringRequest<Answer = void>(
  method: RequestOptions["method"],
  url: string,
  data?: object,
): Promise<Answer> {
  return makeRequest<Answer>({ url, method, data, requiresAuth: true });
}

export const isNotFound = (error: unknown) => error instanceof RequestError && error.status === 404;
