import { pathSegment } from "./apiPath";
import { makeRequest } from "./makeRequest";

const UPLOAD_TYPES = {
  thumbnail: "thumbnail",
  document: "document",
  audio: "audio",
  video: "video",
  environment: "environment-file",
  target: "target-file",
  reference: "reference-file",
  "profile-picture": "profile-pic",
};

export type UploadKind = keyof typeof UPLOAD_TYPES;

export interface PresignedUpload {
  uploadUrl: string;
  /** What records store to refer to the file. */
  key: string;
  contentType: string;
}

export function generatePresignedUrl(
  fileName: string,
  kind: UploadKind = "thumbnail",
): Promise<PresignedUpload> {
  return makeRequest({
    url: "/course/presigned-url",
    method: "POST",
    data: { fileName, uploadType: UPLOAD_TYPES[kind] },
    requiresAuth: true,
  });
}

/** The address carries its own authority: the file store must not see the bearer token. */
export async function uploadFileToPresignedUrl(
  file: Blob,
  uploadUrl: string,
  contentType: string,
): Promise<void> {
  const response = await fetch(uploadUrl, {
    method: "PUT",
    headers: { "Content-Type": contentType, "x-ms-blob-type": "BlockBlob" },
    body: file,
  });
  if (response.ok) return;
  const text = await response.text().catch(() => response.statusText);
  throw new Error(`Upload failed: ${response.status} ${response.statusText}. ${text}`);
}

/** Stores the file, and gives the key by which records refer to it. */
export async function uploadMedia(file: File, kind: UploadKind): Promise<string> {
  const { uploadUrl, key, contentType } = await generatePresignedUrl(file.name, kind);
  await uploadFileToPresignedUrl(file, uploadUrl, contentType);
  return key;
}

/** A short-lived address of a stored file. */
export async function getMediaUrl(mediaKey: string): Promise<string> {
  try {
    return await requestMediaUrl(pathSegment(mediaKey));
  } catch {
    // Some proxies refuse an encoded slash.
    return requestMediaUrl(mediaKey.split("/").map(pathSegment).join("/"));
  }
}

async function requestMediaUrl(encodedKey: string): Promise<string> {
  const url = `/course/media-url/${encodedKey}`;
  return (await makeRequest<{ url: string }>({ url, method: "GET", requiresAuth: true })).url;
}
