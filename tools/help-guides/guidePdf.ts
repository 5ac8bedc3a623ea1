import { buffer } from "node:stream/consumers";
import PdfDocument from "pdfkit";
import type { HelpTopic } from "../../web/help/content/helpTopic.ts";

const STYLES = {
  H1: { font: "Helvetica-Bold", size: 24 },
  H2: { font: "Helvetica-Bold", size: 17 },
  P: { font: "Helvetica", size: 12 },
  LBody: { font: "Helvetica", size: 12 },
};

/** In points: a heading with less room below it starts a new page. */
const ROOM_FOR_TOPIC = 110;

function listsOf({ releaseFacts = [], changes = [], shortcuts = [] }: HelpTopic) {
  return {
    facts: releaseFacts.map(({ term, value }) => `${term}: ${value}`),
    items: [
      ...changes,
      ...shortcuts.map(
        ({ keys, action, context }) => `${keys}: ${action}${context ? ` (${context})` : ""}`,
      ),
    ],
  };
}

/** A tagged PDF: a screen reader finds its title, language, headings, lists and bookmarks. */
export function guidePdf(title: string, topics: HelpTopic[]): Promise<Buffer> {
  const pdf = new PdfDocument({
    size: "A4",
    pdfVersion: "1.7",
    tagged: true,
    lang: "en",
    displayTitle: true,
    info: { Title: title },
  });
  const root = pdf.struct("Document");
  pdf.addStructure(root);

  function write(tag: keyof typeof STYLES, text: string, parent = root) {
    pdf.font(STYLES[tag].font).fontSize(STYLES[tag].size);
    const options = { lineGap: 3, paragraphGap: 7 };
    if (pdf.y + pdf.heightOfString(text, options) > pdf.page.maxY()) pdf.addPage();
    parent.add(pdf.struct(tag, {}, () => void pdf.text(text, options)));
  }

  function writeList(items: string[]) {
    if (items.length === 0) return;
    const list = pdf.struct("L");
    root.add(list);
    for (const text of items) {
      const item = pdf.struct("LI");
      list.add(item);
      write("LBody", `• ${text}`, item);
      item.end();
    }
    list.end();
  }

  write("H1", title);
  for (const topic of topics) {
    const { facts, items } = listsOf(topic);
    if (pdf.y + ROOM_FOR_TOPIC > pdf.page.maxY()) pdf.addPage();
    else pdf.moveDown();
    pdf.outline.addItem(topic.title);
    write("H2", topic.title);
    writeList(facts);
    for (const text of topic.paragraphs ?? []) write("P", text);
    writeList(items);
  }
  root.end();
  pdf.end();
  return buffer(pdf);
}
