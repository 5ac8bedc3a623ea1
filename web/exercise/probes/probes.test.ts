import { expect, it } from "vitest";
import type { CompareSpec } from "@/data/records/exercise";
import { compareDynamicAnswer } from "./compareDynamicAnswer";
import { cleanProbeConfig, defaultProbeConfig, formProbeConfig } from "./probeConfig";
import { probeDescriptorOf, probeTypeOrDefault } from "./probeDescriptors";

it.each<[CompareSpec, unknown, string[], string[]]>([
  [{ mode: "number" }, 3, ["3", " 3 "], ["three", "4"]],
  [{ mode: "number", tolerance: 1 }, 0, ["1"], ["2", " "]],
  [{ mode: "string" }, "Recycle Bin", [" recycle bin "], ["Recycle"]],
  [{ mode: "string", caseSensitive: true, trim: false }, "A", ["A"], ["a", "A "]],
  [{ mode: "taskbarName" }, "File Explorer - 2 windows", ["explorer", "my  FILE"], ["explore", ""]],
  [{ mode: "boolean" }, true, ["Yes", "1", "on"], ["no", "maybe"]],
  [{ mode: "boolean" }, false, ["OFF"], ["maybe"]],
  [{ mode: "position" }, { row: 2, column: 3 }, ["2, 3"], ["3,2", "2", "2,3,4"]],
  [{ mode: "position" }, 2, ["2"], ["2,1"]],
  [{ mode: "list" }, ["Notes", "Budget, 2024"], ["budget, 2024\nnotes"], ["notes, budget"]],
  [{ mode: "list", ordered: true }, ["A", "B"], ["a, b,"], ["b, a", "a, b, c"]],
])("under %j, the probed value %j accepts %j and refuses %j", (compare, probed, right, wrong) => {
  const accepted = [...right, ...wrong].filter((it) => compareDynamicAnswer(it, probed, compare));
  expect(accepted).toEqual(right);
});

it("stores probe settings typed and without blanks, and shows them with every field", () => {
  const count = probeDescriptorOf("DESKTOP_ITEM_COUNT").configSchema;
  const row = probeDescriptorOf("DESKTOP_COUNT_ITEMS_IN_ROW").configSchema;
  const file = probeDescriptorOf("SPECIAL_FOLDER_FILE_EXISTS").configSchema;

  expect(defaultProbeConfig("DESKTOP_ITEM_COUNT")).toEqual({
    includeHidden: false,
    startsWith: "",
  });
  expect(cleanProbeConfig(count, { includeHidden: "true", startsWith: " ", row: 1 })).toStrictEqual(
    {
      includeHidden: false,
    },
  );
  expect(cleanProbeConfig(row, { row: " 3 " })).toEqual({ row: 3 });
  expect(cleanProbeConfig(row, { row: "three" })).toStrictEqual({});
  expect(formProbeConfig(file, { relativePath: 5 })).toEqual({
    specialFolder: "Desktop",
    relativePath: "",
  });
  expect(probeTypeOrDefault("constructor")).toBe("DESKTOP_ITEM_COUNT");
});
