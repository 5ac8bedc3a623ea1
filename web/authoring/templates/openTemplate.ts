import { exists, mkdir, readFile, writeFile } from "@/bridge/fs";
import { isDesktopShell } from "@/bridge/host";
import { openPath } from "@/bridge/opener";
import { joinPath, resolveDirectory } from "@/bridge/path";

const FOLDER = "templates";
const IN_LOCAL_DATA = { baseDir: "appLocalData" } as const;
const MAX_COPIES = 100;

/** A template that the application ships. */
export interface ShippedTemplate {
  /** The file is "<subject>_template.docx". */
  subject: "module" | "exercise";
  /** Ends the message when the build did not produce the file. */
  missingAdvice: string;
}

export type OpenedTemplate =
  { how: "downloaded" } | { how: "opened"; fileName: string; earlierCopyKept: boolean };

const templateCopyName = ({ subject }: ShippedTemplate, copy = 1) =>
  `${subject}_template${copy > 1 ? ` (${copy})` : ""}.docx`;

const assetAddress = (template: ShippedTemplate) => `/${FOLDER}/${templateCopyName(template)}`;

async function isUnchangedTemplateCopy(path: string, bytes: Uint8Array) {
  const copy = await readFile(path, IN_LOCAL_DATA).catch(() => undefined);
  return copy?.length === bytes.length && copy.every((byte, index) => byte === bytes[index]);
}

/** The first numbered copy that the creator has not changed, written when it is not there yet. */
async function chooseTemplateWorkingCopy(template: ShippedTemplate, bytes: Uint8Array) {
  if (!(await exists(FOLDER, IN_LOCAL_DATA))) {
    await mkdir(FOLDER, { ...IN_LOCAL_DATA, recursive: true });
  }
  for (let copy = 1; copy <= MAX_COPIES; copy++) {
    const fileName = templateCopyName(template, copy);
    const path = `${FOLDER}/${fileName}`;
    const isNew = !(await exists(path, IN_LOCAL_DATA));
    if (isNew) await writeFile(path, bytes, IN_LOCAL_DATA);
    if (isNew || (await isUnchangedTemplateCopy(path, bytes))) {
      return { fileName, earlierCopyKept: copy > 1 };
    }
  }
  throw new Error(
    `There are already ${MAX_COPIES} ${template.subject} template files. Move or delete ones you no longer need from the Tovali templates folder, then try again.`,
  );
}

function download(template: ShippedTemplate) {
  const link = document.createElement("a");
  link.href = assetAddress(template);
  link.download = templateCopyName(template);
  link.rel = "noopener noreferrer";
  document.body.append(link);
  link.click();
  link.remove();
}

/** Opens a working copy in the word processor; a plain browser downloads the template instead. */
export async function openTemplate(template: ShippedTemplate): Promise<OpenedTemplate> {
  if (!isDesktopShell()) {
    download(template);
    return { how: "downloaded" };
  }
  const answer = await fetch(assetAddress(template));
  if (!answer.ok) {
    throw new Error(`Template not found (${answer.status}). ${template.missingAdvice}`);
  }
  const copy = await chooseTemplateWorkingCopy(
    template,
    new Uint8Array(await answer.arrayBuffer()),
  );
  await openPath(await joinPath(await resolveDirectory("appLocalData"), FOLDER, copy.fileName));
  return { how: "opened", ...copy };
}
