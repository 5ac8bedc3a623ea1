/** "pending" and "failed" rows are both still to be uploaded. */
export type SyncStatus = "pending" | "synced" | "failed";

export const AWAITING_UPLOAD: readonly SyncStatus[] = ["pending", "failed"];

export function awaitsUpload(row: { syncStatus?: SyncStatus }): boolean {
  return row.syncStatus === "pending" || row.syncStatus === "failed";
}
