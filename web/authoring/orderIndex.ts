interface Ordered {
  id: string;
  orderIndex?: unknown;
  data?: object & Omit<Ordered, "id" | "data">;
  custom?: { orderIndex?: unknown };
}

/** The stored position of a module, chapter or exercise, wherever its record keeps it. */
export function orderIndexOf({ orderIndex, data, custom }: Ordered, fallback: number): number {
  const places = [orderIndex, data?.orderIndex, data?.custom?.orderIndex, custom?.orderIndex];
  return places.find((value): value is number => Number.isFinite(value)) ?? fallback;
}
