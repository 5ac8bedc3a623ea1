import { findHost, type Platform } from "./host";

/** The operating system; undefined outside the desktop shell. */
export function platform(): Platform | undefined {
  return findHost()?.platform;
}
