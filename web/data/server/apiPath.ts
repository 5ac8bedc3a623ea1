/** One segment of a request path. Encoding leaves dots alone, so "." and ".." are refused. */
export function pathSegment(value: string | number): string {
  if (/^\.{0,2}$/.test(String(value))) throw new Error(`Invalid identifier: "${value}"`);
  return encodeURIComponent(value);
}

/** A template tag that keeps each inserted value within its own segment of the path. */
export function apiPath(texts: TemplateStringsArray, ...values: (string | number)[]): string {
  return String.raw(texts, ...values.map(pathSegment));
}
