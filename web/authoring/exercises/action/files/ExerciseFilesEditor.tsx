import type { KeyboardEvent } from "react";
import type { ItemEditorProps } from "@/authoring/exercises/item/itemEditorProps";
import layout from "@/authoring/forms/formLayout.module.css";
import { pressOnChord } from "@/authoring/shortcuts/creatorChord";
import type { ActionItem } from "@/exercise/editor/editorItem";
import { FieldHint } from "@/frame/forms/FieldHint";
import { positionsOfKind } from "./exerciseFiles";
import { uploadButtonId } from "./FileEntry";
import { FileRegion } from "./FileRegion";
import { FILE_REGIONS } from "./fileRegions";

export function ExerciseFilesEditor(props: ItemEditorProps<ActionItem>) {
  const sectionId = `chapter-${props.chapterIndex}-ab-${props.itemIndex}-system-presteps`;

  function pressUploadButton(event: KeyboardEvent) {
    for (const { kind, uploadChords } of FILE_REGIONS) {
      positionsOfKind(props.item.systemPreSteps, kind).forEach((position, place) => {
        const chord = uploadChords[place];
        if (chord) pressOnChord(event, chord, `#${uploadButtonId(sectionId, kind, position)}`);
      });
    }
  }

  return (
    // biome-ignore lint/a11y/noStaticElementInteractions: hears chords from the controls inside
    <div id={sectionId} className={layout.section} onKeyDown={pressUploadButton}>
      <div className={layout.group}>
        <h4>Exercise files</h4>
        <FieldHint>
          Environment and reference files open when the learner starts an attempt. Target files are
          used for validation only.
        </FieldHint>
      </div>
      {FILE_REGIONS.map((region) => (
        <FileRegion key={region.kind} {...props} region={region} sectionId={sectionId} />
      ))}
    </div>
  );
}
