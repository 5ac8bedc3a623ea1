/** An id reduced to a short folder name: its first twelve ASCII letters and digits. */
export function safePathPart(id: string | null | undefined): string {
  return (id ?? "").replace(/[^A-Za-z0-9]/g, "").slice(0, 12);
}

/**
 * Whether a name from outside can be joined to a folder without leaving it. Windows reads a colon
 * as a drive or a stream, and drops trailing dots and blanks, so that ".. " means "..".
 */
export function isSinglePathComponent(name: string): boolean {
  return !/^[. ]*$/.test(name) && !/[/\\:\p{Cc}]/u.test(name);
}
