import type { UserRecord } from "@/data/records/user";

/** The server's record with the local custom properties laid over it; the role is the server's. */
export function withLocalProps(server: UserRecord, local: UserRecord): UserRecord {
  const { role: _, ...localProduct } = local.customProps?.tovali ?? {};
  const tovali = { ...server.customProps?.tovali, ...localProduct };
  return { ...server, customProps: { ...server.customProps, ...local.customProps, tovali } };
}

/** The same for a local record with edits that the server has not seen yet. */
export function withLocalEdits(server: UserRecord, local: UserRecord): UserRecord {
  const edited = (field: "name" | "email" | "phone") =>
    local[field]?.trim() ? local[field] : server[field];
  return {
    ...withLocalProps(server, local),
    name: edited("name"),
    email: edited("email"),
    phone: edited("phone"),
    syncStatus: local.syncStatus,
  };
}
