import { readFileSync } from "node:fs";
import { utils, type WorkSheet, write } from "@e965/xlsx";
import { describe, expect, it } from "vitest";
import { toFileCompareResult } from "@/practice/validation/fileCompareResult";
import { compareFiles, selectComparisonFamily } from "./compareFiles";
import type { ExcelComparisonPolicy } from "./compareWorkbooks";
import type { ComparisonReport } from "./comparisonReport";

const fixture = (name: string) => readFileSync(new URL(`./fixtures/${name}`, import.meta.url));
const text = (content: string) => new TextEncoder().encode(content);

function compare(
  extension: string,
  envBytes: Uint8Array,
  targetBytes: Uint8Array = fixture(`target.${extension}`),
  excelPolicy?: ExcelComparisonPolicy,
) {
  const names = {
    envFileName: `work.${extension}`,
    targetFileName: `T.${extension.toUpperCase()}`,
  };
  return compareFiles({ ...names, envBytes, targetBytes, excelPolicy });
}

/** What the learner is told, or the outcome when there is nothing to tell. */
function told(report: ComparisonReport) {
  const result = toFileCompareResult(report);
  return "differences" in result ? result.differences?.map((it) => it.summary) : report.outcome;
}

it.each([
  ["a.TXT", "b.txt", { ok: true, family: "text" }],
  ["a.xls", "b.xlsx", { ok: true, family: "excel" }],
  [
    "a.docx",
    "b.xlsx",
    {
      ok: false,
      reason: "family-mismatch",
      message:
        "Environment and target files are different comparison families (env=word, target=excel).",
    },
  ],
  [
    "notes",
    "b.",
    {
      ok: false,
      reason: "unsupported",
      message:
        'Unsupported file extension for env "notes" and target "b.". Supported: .txt, .docx, .xlsx/.xls',
    },
  ],
])("chooses the engine for %j against %j", (envName, targetName, selection) => {
  expect(selectComparisonFamily(envName, targetName)).toEqual(selection);
});

it.each([
  ["\uFEFFone \t\r\ntwo\r\r\n\n", "match"],
  ["one\n Two", ['line 2: expected "two", found " Two"']],
  ["one\ntwo\nthree", ['line 3: unexpected content "three"']],
  ["\ntwo", ['line 1: expected "one", found "(empty)"']],
  ["", ['line 1: expected "one", found "(missing)"', 'line 2: expected "two", found "(missing)"']],
])("compares the text %j line by line", async (content, expected) => {
  expect(told(await compare("txt", text(content), text("one\ntwo\n")))).toEqual(expected);
});

describe("workbooks", () => {
  it("match by value, whatever the formulas and further sheets, unless formulas count", async () => {
    const learner = fixture("other-formula.xlsx");
    expect(await compare("xlsx", learner)).toMatchObject({
      outcome: "match",
      summary: { blocking: 0, informational: 1 },
    });
    expect(told(await compare("xlsx", learner, undefined, "VALUE_AND_FORMULA"))).toEqual([
      'Budget!B4: expected "SUM(B2:B3)", found "B2+B3"',
    ]);
  });

  it("differ cell by cell, row after row", async () => {
    expect(told(await compare("xlsx", fixture("wrong.xlsx")))).toEqual([
      'Budget!C1: expected "(empty)", found "oops"',
      'Budget!B2: expected "600", found "60"',
      'Budget!A3: expected "Food", found "(empty)"',
      'Budget!B4: expected "850", found "310"',
      "Notes: expected sheet is missing",
    ]);
  });

  it("are compared at once even with a stray value in the very last cell", async () => {
    const workbookOf = (sheet: WorkSheet) =>
      new Uint8Array(write(utils.book_new(sheet, "S"), { type: "array" }));
    const tidy = workbookOf({ "!ref": "A1", A1: { t: "n", v: 1 } });
    const report = await compare("xlsx", fixture("stray-cell.xlsx"), tidy);
    expect(told(report)).toEqual(['S!XFD1048576: expected "(empty)", found "stray"']);
    expect(report.diagnostics?.envSnapshot).toContain("used 16384 cols × 1048576 rows");
  });
});

describe("Word documents", () => {
  it("match whatever their fonts and spacing", async () => {
    expect(told(await compare("docx", fixture("restyled.docx")))).toBe("match");
  });

  it("differ in wording, headings, lists and tables", async () => {
    expect(told(await compare("docx", fixture("wrong.docx")))).toEqual([
      "paragraph 1: expected heading 2, found body",
      // LibreOffice ties its heading styles to an invisible numbering.
      "paragraph 1: expected ordered level 1, found (not a list item)",
      'paragraph 2: expected "Two things to do.", found "Two thing to do."',
      "paragraph 3: expected bullet level 0, found ordered level 0",
      'paragraph 5: expected "(none)", found "(empty)"',
      "Table 1: expected 3 rows, found 2 rows",
      "Table 1: expected 2 columns, found 3 columns",
      'Table 1, Row 1, Col 3: expected "(none)", found "Done"',
      'Table 1, Row 2, Col 2: expected "Shop", found "Swim"',
      'Table 1, Row 2, Col 3: expected "(none)", found "(empty)"',
    ]);
  });
});

describe.each([
  ["xlsx", "docx"],
  ["docx", "xlsx"],
])("a broken .%s file is an error with a reason", (extension, otherExtension) => {
  const whole = fixture(`target.${extension}`);
  it.each([
    ["empty", new Uint8Array()],
    ["cut in half", whole.subarray(0, whole.length / 2)],
    ["short of its last bytes", whole.subarray(0, -10)],
    ["hollowed out", Uint8Array.from(whole).fill(0, 100, -600)],
    ["password-protected", fixture("protected.xlsx")],
    ["plain text", text("Item,Cost\nRent,600")],
    ["the old binary format", fixture("old-format.xls")],
    ["OpenDocument", fixture("open-document.ods")],
    ["the other kind", fixture(`target.${otherExtension}`)],
  ])("%s", async (_, bytes) => {
    expect(await compare(extension, bytes)).toMatchObject({
      outcome: "error",
      diagnostics: { errorMessage: expect.stringMatching(/^Comparison failed: ./) },
    });
  });
});
