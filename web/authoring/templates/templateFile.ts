import { strFromU8, unzipSync } from "fflate";

const DOCX_TYPE = "application/vnd.openxmlformats-officedocument.wordprocessingml.document";

/** The filter of a template's file chooser. */
export const DOCX_ACCEPT = `.docx,${DOCX_TYPE}`;

export const isDocxFile = (file: File) => file.type === DOCX_TYPE || /\.docx$/i.test(file.name);

/** Word's web edition numbers the main part. */
const MAIN_PART = /^word\/document\d*\.xml$/;

/** A run's text, an element that stands for a character, or the end of a paragraph. */
const TEXT_PIECE =
  /<w:t(?:\s[^>]*)?>([^<]*)<\/w:t>|<w:(tab|br|noBreakHyphen)\s*(?:w:type="\w+"\s*)?\/>|<\/w:p>/g;

/** A line break inside a paragraph parts two words of one value. */
const CHARACTERS: Record<string, string> = { tab: "\t", br: " ", noBreakHyphen: "-" };

const ENTITIES: Record<string, string> = { amp: "&", lt: "<", gt: ">", quot: '"', apos: "'" };

function decodeEntities(text: string): string {
  return text.replace(/&(?:#(x[\da-f]+|\d+)|(\w+));/gi, (entity, code?: string, name = "") =>
    code ? String.fromCodePoint(Number(`0${code}`)) : (ENTITIES[name] ?? entity),
  );
}

async function extractText(file: Blob): Promise<string> {
  const bytes = new Uint8Array(await file.arrayBuffer());
  const [markup] = Object.values(unzipSync(bytes, { filter: ({ name }) => MAIN_PART.test(name) }));
  if (!markup) throw new Error("The package has no document part");
  const pieces = Array.from(
    strFromU8(markup).matchAll(TEXT_PIECE),
    ([, text, element = ""]) => text ?? CHARACTERS[element] ?? "\n",
  );
  return decodeEntities(pieces.join("")).replaceAll("\r", "");
}

/**
 * The document's paragraphs, each on a line of its own. The markup is scanned and not parsed: the
 * largest template has 80,000 paragraphs, and building a tree of those takes many seconds.
 */
export function readTemplateText(file: Blob): Promise<string> {
  return extractText(file).catch((cause) => {
    throw new Error(
      "This file could not be read as a Word document. Save it in Word as a .docx file and try again.",
      { cause },
    );
  });
}
