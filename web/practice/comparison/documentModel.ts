import mammoth from "mammoth";

/** A node of the converter's document tree, as far as it is read here. */
interface DocumentNode {
  type: string;
  children?: DocumentNode[];
  value?: string;
  styleId?: string | null;
  styleName?: string | null;
  numbering?: { level?: string | number | null; isOrdered?: boolean } | null;
  colSpan?: number;
}

export interface ParagraphModel {
  text: string;
  /** 0 for body text, 1 to 6 for headings. */
  outlineLevel: number;
  list?: { level: number; isOrdered: boolean };
}

export interface TableModel {
  /** The cells' texts, row by row. */
  rows: string[][];
  colCount: number;
}

/** The body's own paragraphs and tables; paragraphs inside a table belong to their cell. */
export interface DocumentModel {
  paragraphs: ParagraphModel[];
  tables: TableModel[];
}

function childrenOf(node: DocumentNode, type: string): DocumentNode[] {
  return node.children?.filter((child) => child.type === type) ?? [];
}

function rawText(node: DocumentNode): string {
  if (node.type === "text") return node.value ?? "";
  return node.type === "tab" ? "\t" : (node.children?.map(rawText).join("") ?? "");
}

function textOf(node: DocumentNode): string {
  return rawText(node).replace(/\s+/g, " ").trim();
}

function headingLevelOf({ styleId, styleName }: DocumentNode): number {
  const levelIn = (style?: string | null) => /heading\s*([1-6])/i.exec(style ?? "")?.[1];
  return Number(levelIn(styleId) ?? levelIn(styleName) ?? 0);
}

function paragraphOf(node: DocumentNode): ParagraphModel {
  const { level, isOrdered = false } = node.numbering ?? {};
  const isListItem = level !== undefined && level !== null;
  return {
    text: textOf(node),
    outlineLevel: headingLevelOf(node),
    list: isListItem ? { level: Math.trunc(Number(level)) || 0, isOrdered } : undefined,
  };
}

function cellText(cell: DocumentNode): string {
  const paragraphs = childrenOf(cell, "paragraph");
  return paragraphs.length > 0 ? paragraphs.map(textOf).join(" ").trim() : textOf(cell);
}

function tableOf(node: DocumentNode): TableModel {
  const rows = childrenOf(node, "tableRow").map((row) => childrenOf(row, "tableCell"));
  const widths = rows.map((cells) => cells.reduce((sum, cell) => sum + (cell.colSpan ?? 1), 0));
  return { rows: rows.map((cells) => cells.map(cellText)), colCount: Math.max(0, ...widths) };
}

export async function readDocument(bytes: Uint8Array): Promise<DocumentModel> {
  let tree: DocumentNode | undefined;
  const { buffer } = new Uint8Array(bytes);
  // The converter's browser build reads `arrayBuffer`, and its Node build `buffer`.
  const input = { arrayBuffer: buffer, buffer };
  await mammoth.convertToHtml(input, {
    transformDocument: (document: DocumentNode) => {
      tree = document;
      return { ...document, children: [] };
    },
  });
  if (!tree) throw new Error("The converter handed over no document tree");
  return {
    paragraphs: childrenOf(tree, "paragraph").map(paragraphOf),
    tables: childrenOf(tree, "table").map(tableOf),
  };
}
