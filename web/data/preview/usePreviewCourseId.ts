import { useSyncExternalStore } from "react";
import { getPreviewCourseId, subscribePreview } from "./previewFlag";

export function usePreviewCourseId(): string | null {
  return useSyncExternalStore(subscribePreview, getPreviewCourseId);
}
