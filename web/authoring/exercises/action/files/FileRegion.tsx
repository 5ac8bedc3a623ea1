import { useRef } from "react";
import { firstControlOf } from "@/authoring/exercises/checks/focusExerciseItemField";
import type { ItemEditorProps } from "@/authoring/exercises/item/itemEditorProps";
import { AddButton } from "@/authoring/forms/AddButton";
import { fieldElementId } from "@/authoring/forms/fieldFocus";
import layout from "@/authoring/forms/formLayout.module.css";
import { focusSoon } from "@/authoring/forms/removalFocus";
import { shortcutTooltipText } from "@/authoring/shortcuts/creatorShortcuts";
import type { ActionItem } from "@/exercise/editor/editorItem";
import { fileEntry, positionsOfKind } from "./exerciseFiles";
import { FileEntry } from "./FileEntry";
import type { FileAdder, FileRegionRules } from "./fileRegions";
import type { FileEntryPath } from "./uploadExerciseFile";

interface FileRegionProps extends ItemEditorProps<ActionItem> {
  region: FileRegionRules;
  sectionId: string;
}

export function FileRegion({ item, path, change, region, sectionId }: FileRegionProps) {
  const { kind, title, adders, uploadChords } = region;
  const entries = item.systemPreSteps;
  const positions = positionsOfKind(entries, kind);
  const headingId = `${sectionId}-${kind}-heading`;
  const entryPath = (position: number): FileEntryPath => `${path}.systemPreSteps.${position}`;
  const regionRef = useRef<HTMLFieldSetElement>(null);

  function add({ fn }: FileAdder) {
    change({ systemPreSteps: [...entries, fileEntry(fn)] });
    focusSoon(() => firstControlOf(fieldElementId(entryPath(entries.length))));
  }

  function remove(position: number) {
    change({ systemPreSteps: entries.toSpliced(position, 1) });
    focusSoon(() => regionRef.current?.querySelector("[data-exercise-file-add]"));
  }

  return (
    <fieldset ref={regionRef} aria-labelledby={headingId} className={layout.inset}>
      <div className={layout.spread}>
        <h5 id={headingId}>
          {title} ({positions.length}/{uploadChords.length})
        </h5>
        {positions.length < uploadChords.length && (
          <div className={layout.row}>
            {adders.map((adder) => (
              <AddButton
                key={adder.marker}
                id={`${sectionId}-${adder.idSuffix}`}
                size="sm"
                data-exercise-file-add={adder.marker}
                shortcutTooltip={shortcutTooltipText(adder.label, adder.chord)}
                onClick={() => add(adder)}
              >
                {adder.label}
              </AddButton>
            ))}
          </div>
        )}
      </div>
      {positions.length === 0 && <p className={layout.note}>No {title.toLowerCase()}.</p>}
      {positions.map((position, place) => (
        <FileEntry
          key={position}
          {...{ kind, sectionId, position }}
          entry={entries[position] ?? {}}
          path={entryPath(position)}
          number={place + 1}
          isOneOfSeveral={kind === "reference" && positions.length > 1}
          uploadChord={uploadChords[place]}
          onRemove={() => remove(position)}
        />
      ))}
    </fieldset>
  );
}
