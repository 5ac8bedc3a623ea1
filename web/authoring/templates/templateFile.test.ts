import { strToU8, zipSync } from "fflate";
import { expect, test } from "vitest";
import { readTemplateText } from "./templateFile";

const packageOf = (part: string, markup: string) =>
  new Blob([new Uint8Array(zipSync({ [part]: strToU8(markup) }))]);

test("runs are joined into lines, without tab stops or deleted text", async () => {
  const markup = `<w:tbl><w:tr><w:tc><w:p w:rsidR="1">
    <w:pPr><w:tabs><w:tab w:val="left" w:pos="720"/></w:tabs></w:pPr>
    <w:r><w:t>NA</w:t></w:r><w:proofErr/><w:r><w:t>ME:</w:t><w:tab/><w:t xml:space="preserve"/></w:r>
    <w:del><w:r><w:delText>old</w:delText></w:r></w:del>
    <w:ins><w:r><w:t xml:space="preserve">&lt;a &amp;amp; &#098;&#x2019; அ</w:t></w:r></w:ins>
    </w:p></w:tc></w:tr></w:tbl><w:p><w:r><w:t>Next</w:t><w:br w:type="textWrapping"/>
    <w:t>e</w:t><w:noBreakHyphen/><w:t>mail</w:t></w:r></w:p>`;
  expect(await readTemplateText(packageOf("word/document.xml", markup))).toBe(
    "NAME:\t<a &amp; b’ அ\nNext e-mail\n",
  );
});

test("a package that holds no Word document is refused", () =>
  expect(readTemplateText(packageOf("xl/workbook.xml", ""))).rejects.toThrow("could not be read"));
