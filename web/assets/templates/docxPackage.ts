import { strToU8, zipSync } from "fflate";

export type TemplateParagraph = string | { heading: 1 | 2 | 3; text: string };

/** The readable source of one import template. */
export interface TemplateDocument {
  fileName: string;
  title?: string;
  paragraphs: TemplateParagraph[];
}

const SCHEMAS = "http://schemas.openxmlformats.org";
const WORD_NAMESPACE = `xmlns:w="${SCHEMAS}/wordprocessingml/2006/main"`;
const OFFICE_RELATIONS = `${SCHEMAS}/officeDocument/2006/relationships`;
const MEDIA_TYPES = "application/vnd.openxmlformats";
const HEADING_HALF_POINTS = [36, 30, 26];

// Working copies are compared byte for byte with the shipped file, so every build must be equal.
const FIXED_FILE_TIME = new Date(2020, 0, 1);

const escapeXml = (text: string) =>
  text.replaceAll("&", "&amp;").replaceAll("<", "&lt;").replaceAll(">", "&gt;");

function contentTypes(styled: boolean) {
  const override = (part: string, type: string) =>
    `<Override PartName="${part}" ContentType="${MEDIA_TYPES}-${type}+xml"/>`;
  return [
    `<Types xmlns="${SCHEMAS}/package/2006/content-types">`,
    `<Default Extension="rels" ContentType="${MEDIA_TYPES}-package.relationships+xml"/>`,
    `<Default Extension="xml" ContentType="application/xml"/>`,
    override("/word/document.xml", "officedocument.wordprocessingml.document.main"),
    styled ? override("/word/styles.xml", "officedocument.wordprocessingml.styles") : "",
    override("/docProps/core.xml", "package.core-properties"),
    override("/docProps/app.xml", "officedocument.extended-properties"),
    "</Types>",
  ].join("");
}

function relationships(targets: [target: string, type: string][]) {
  const entries = targets.map(
    ([target, type], index) =>
      `<Relationship Id="rId${index + 1}" Type="${type}" Target="${target}"/>`,
  );
  return `<Relationships xmlns="${SCHEMAS}/package/2006/relationships">${entries.join("")}</Relationships>`;
}

function coreProperties(title?: string) {
  return [
    `<cp:coreProperties xmlns:cp="${SCHEMAS}/package/2006/metadata/core-properties" xmlns:dc="http://purl.org/dc/elements/1.1/">`,
    title ? `<dc:title>${escapeXml(title)}</dc:title><dc:language>en-US</dc:language>` : "",
    "</cp:coreProperties>",
  ].join("");
}

function styles() {
  const headings = HEADING_HALF_POINTS.map((size, level) =>
    [
      `<w:style w:type="paragraph" w:styleId="Heading${level + 1}">`,
      `<w:name w:val="heading ${level + 1}"/><w:basedOn w:val="Normal"/><w:next w:val="Normal"/>`,
      `<w:uiPriority w:val="9"/><w:qFormat/>`,
      `<w:pPr><w:keepNext/><w:spacing w:before="240" w:after="80"/><w:outlineLvl w:val="${level}"/></w:pPr>`,
      `<w:rPr><w:b/><w:sz w:val="${size}"/></w:rPr></w:style>`,
    ].join(""),
  );
  return [
    `<w:styles ${WORD_NAMESPACE}><w:docDefaults>`,
    `<w:rPrDefault><w:rPr><w:sz w:val="24"/><w:lang w:val="en-US"/></w:rPr></w:rPrDefault>`,
    `<w:pPrDefault><w:pPr><w:spacing w:after="80"/></w:pPr></w:pPrDefault></w:docDefaults>`,
    `<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/></w:style>`,
    ...headings,
    "</w:styles>",
  ].join("");
}

function paragraph(source: TemplateParagraph) {
  const [text, style] =
    typeof source === "string"
      ? [source, ""]
      : [source.text, `<w:pPr><w:pStyle w:val="Heading${source.heading}"/></w:pPr>`];
  return `<w:p>${style}<w:r><w:t xml:space="preserve">${escapeXml(text)}</w:t></w:r></w:p>`;
}

/** A minimal .docx file. It has a styles part only when the document has headings. */
export function docxPackage({ title, paragraphs }: Omit<TemplateDocument, "fileName">) {
  const styled = paragraphs.some((source) => typeof source !== "string");
  const parts = {
    "[Content_Types].xml": contentTypes(styled),
    "_rels/.rels": relationships([
      ["word/document.xml", `${OFFICE_RELATIONS}/officeDocument`],
      ["docProps/core.xml", `${SCHEMAS}/package/2006/relationships/metadata/core-properties`],
      ["docProps/app.xml", `${OFFICE_RELATIONS}/extended-properties`],
    ]),
    "docProps/app.xml": `<Properties xmlns="${SCHEMAS}/officeDocument/2006/extended-properties"/>`,
    "docProps/core.xml": coreProperties(title),
    "word/_rels/document.xml.rels": relationships(
      styled ? [["styles.xml", `${OFFICE_RELATIONS}/styles`]] : [],
    ),
    ...(styled && { "word/styles.xml": styles() }),
    "word/document.xml": `<w:document ${WORD_NAMESPACE}><w:body>${paragraphs.map(paragraph).join("")}<w:sectPr/></w:body></w:document>`,
  };
  const files = Object.entries(parts).map(([path, xml]) => [
    path,
    strToU8(`<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n${xml}`),
  ]);
  return new Uint8Array(zipSync(Object.fromEntries(files), { mtime: FIXED_FILE_TIME }));
}
