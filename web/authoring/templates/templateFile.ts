const DOCX_TYPE = "application/vnd.openxmlformats-officedocument.wordprocessingml.document";

/** The filter of a template's file chooser. */
export const DOCX_ACCEPT = `.docx,${DOCX_TYPE}`;

export const isDocxFile = (file: File) => file.type === DOCX_TYPE || /\.docx$/i.test(file.name);

/** The document's paragraphs, each on a line of its own. */
export async function readTemplateText(file: Blob): Promise<string> {
  const { default: mammoth } = await import("mammoth");
  const buffer = await file.arrayBuffer();
  // The converter's browser build reads `arrayBuffer`, and its Node build `buffer`.
  const input = { arrayBuffer: buffer, buffer };
  return (await mammoth.extractRawText(input)).value.replaceAll("\r", "");
}
