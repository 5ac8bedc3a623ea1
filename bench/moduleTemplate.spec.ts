import { expect, test } from "../e2e/support/fixtures.ts";
import { chooseFile, expectView } from "../e2e/support/steps/wizard.ts";
import { docxPackage } from "../web/assets/templates/docxPackage.ts";
import { percentile, recordFigure } from "./support/figures.ts";

const TYPED = "the quick brown fox jumps over the lazy dog";

const numbers = (count: number) => Array.from({ length: count }, (_, index) => index + 1);

const fields = (stem: string, ...names: string[]) => names.map((name) => `${stem}_${name}: 2`);

const largestTemplate = docxPackage({
  paragraphs: [
    "TOVALI_TEMPLATE_VERSION: 2",
    ...numbers(50).flatMap((module) => [
      ...fields(`MODULE_${module}`, "NAME", "DURATION", "GOAL", "BADGE_LEVEL"),
      ...numbers(20).flatMap((subModule) =>
        fields(`MODULE_${module}_SUBMODULE_${subModule}`, "NAME", "DURATION", "OBJECTIVES"),
      ),
    ]),
  ],
});

/** Runs in the page: the time from the file's choice until its last field has been painted. */
function timeImport(lastFieldId: string): Promise<number> {
  return new Promise((resolve) => {
    const waitForPaint = (start: number) =>
      requestAnimationFrame(() => {
        if (!document.getElementById(lastFieldId)) return waitForPaint(start);
        setTimeout(() => resolve(performance.now() - start));
      });
    addEventListener("change", () => waitForPaint(performance.now()), {
      capture: true,
      once: true,
    });
  });
}

/** Runs in the page: the time from the next key press until the frame after it has been painted. */
function timeNextKey(): { time: Promise<number> } {
  const time = new Promise<number>((resolve) => {
    const measure = ({ timeStamp }: Event) =>
      requestAnimationFrame(() => setTimeout(() => resolve(performance.now() - timeStamp)));
    addEventListener("keydown", measure, { capture: true, once: true });
  });
  return { time };
}

test("the largest module template imports and is typed in without delay", async ({ app, page }) => {
  await app.startAs("creator", "/course-creator/create-course?step=2");
  await expectView(page, "Modules");
  const lastFieldId = "field-modules-49-subModules-19-name";
  const importing = page.evaluate(timeImport, lastFieldId);
  await chooseFile(app, page.locator("#step2-upload-template"), {
    name: "largest.docx",
    mimeType: "",
    buffer: Buffer.from(largestTemplate),
  });
  const importMs = await importing;

  const lastField = page.locator(`#${lastFieldId}`);
  await lastField.clear();
  const keyTimes: number[] = [];
  for (const key of TYPED) {
    const timing = await page.evaluateHandle(timeNextKey);
    await app.press(key);
    keyTimes.push(await timing.evaluate(({ time }) => time));
  }
  await expect(lastField).toHaveValue(TYPED);
  recordFigure("Import of 50 modules of 20 sub-modules", importMs, "ms", 3000);
  recordFigure("A key in that form, 95th percentile", percentile(keyTimes, 0.95), "ms", 50);
});
