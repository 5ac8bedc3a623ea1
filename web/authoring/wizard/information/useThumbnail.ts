import { useEffect, useState } from "react";
import { messageOf } from "@/data/errors/errorMessages";
import { getMediaUrl, uploadMedia } from "@/data/server/mediaApi";
import { announce } from "@/frame/announcer/announce";
import {
  type SuggestedThumbnail,
  suggestedThumbnailFile,
  thumbnailProblem,
} from "./thumbnailFiles";

/** The address that shows the chosen file, or else the stored key or address. */
function usePreview(source?: File | string) {
  const [preview, setPreview] = useState<string>();
  useEffect(() => {
    if (source instanceof File) {
      const address = URL.createObjectURL(source);
      setPreview(address);
      return () => URL.revokeObjectURL(address);
    }
    if (!source?.startsWith("courses/")) return setPreview(source);
    let isCurrent = true;
    getMediaUrl(source)
      .catch(() => source)
      .then((address) => isCurrent && setPreview(address));
    return () => {
      isCurrent = false;
    };
  }, [source]);
  return preview;
}

interface ThumbnailOptions {
  storedKey?: string;
  onUploaded: (key: string) => void;
  /** Called without a message when a new attempt begins. */
  onProblem: (message?: string) => void;
}

export function useThumbnail({ storedKey, onUploaded, onProblem }: ThumbnailOptions) {
  const [uploaded, setUploaded] = useState<File>();
  const [uploading, setUploading] = useState<File>();
  const preview = usePreview(uploading ?? uploaded ?? storedKey);

  async function upload(file: File) {
    setUploading(file);
    announce("Uploading thumbnail image...");
    try {
      onUploaded(await uploadMedia(file, "thumbnail"));
      setUploaded(file);
      announce("Thumbnail uploaded successfully");
    } catch (error) {
      console.error("Upload error:", error);
      announce(`Error: ${messageOf(error, "Failed to upload thumbnail")}`);
      throw error;
    } finally {
      setUploading(undefined);
    }
  }

  function chooseFile(file: File) {
    const problem = thumbnailProblem(file);
    onProblem(problem);
    if (problem) return;
    upload(file).catch((error) => onProblem(messageOf(error, "Upload failed. Please try again.")));
  }

  function chooseSuggestion(suggestion: SuggestedThumbnail) {
    onProblem();
    suggestedThumbnailFile(suggestion)
      .then(upload)
      .catch((error) => {
        console.error("Failed to use suggested thumbnail", error);
        onProblem("Could not load suggested thumbnail. Please upload manually.");
      });
  }

  return { preview, isUploading: uploading !== undefined, chooseFile, chooseSuggestion };
}
