import type { ReactNode } from "react";
import { announce } from "@/frame/announcer/announce";
import type { Priority } from "@/frame/announcer/announcement";

/** A "custom" toast draws all of itself; a "loading" one stays until it is replaced. */
export type ToastKind = "plain" | "loading" | "success" | "error" | "custom";
export type ToastPosition = "bottom-right" | "top-right";

export interface ToastOptions {
  /** A toast replaces the one shown under the same id. */
  id?: string;
  /** Milliseconds; `Infinity` keeps the toast until it is dismissed. */
  duration?: number;
  position?: ToastPosition;
  /** Toasts are silent. With this, the text is also announced at the given priority. */
  announce?: Priority;
}

export interface Toast {
  id: string;
  kind: ToastKind;
  content: ReactNode;
  position: ToastPosition;
}

const DEFAULT_DURATION_MS = 5000;

let toasts: readonly Toast[] = [];
let unnamedCount = 0;
const timers = new Map<string, ReturnType<typeof setTimeout>>();
const listeners = new Set<() => void>();

export function showToast(kind: ToastKind, content: ReactNode, options: ToastOptions = {}): void {
  const {
    id = `toast-${unnamedCount++}`,
    duration = kind === "loading" ? Infinity : DEFAULT_DURATION_MS,
    position = "bottom-right",
  } = options;
  const toast = { id, kind, content, position };
  const index = toasts.findIndex((shown) => shown.id === id);
  publish(index < 0 ? [...toasts, toast] : toasts.with(index, toast));

  clearTimeout(timers.get(id));
  if (Number.isFinite(duration)) timers.set(id, setTimeout(dismissToast, duration, id));
  if (options.announce && typeof content === "string") announce(content, options.announce);
}

export function dismissToast(id: string): void {
  clearTimeout(timers.get(id));
  timers.delete(id);
  publish(toasts.filter((shown) => shown.id !== id));
}

export const getToasts = () => toasts;

export function subscribeToToasts(listener: () => void): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}

function publish(next: readonly Toast[]): void {
  toasts = next;
  for (const listener of listeners) listener();
}
