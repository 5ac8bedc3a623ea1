import { ChevronDown } from "lucide-react";
import { useRef, useState } from "react";
import { Menu, MenuItem, MenuTrigger, Popover, Pressable } from "react-aria-components";
import { FileChooser } from "@/authoring/forms/FileChooser";
import styles from "@/authoring/forms/menu.module.css";
import { DOCX_ACCEPT } from "@/authoring/templates/templateFile";
import { Button } from "@/frame/controls/Button";
import { FieldError } from "@/frame/forms/FieldError";
import { useExerciseTemplateImport } from "./useExerciseTemplateImport";

export function UploadQuestionsMenu({ chapterIndex }: { chapterIndex: number }) {
  const template = useExerciseTemplateImport(chapterIndex);
  const [isOpen, setOpen] = useState(false);
  const chooser = useRef<HTMLInputElement>(null);
  return (
    <>
      <MenuTrigger isOpen={isOpen} onOpenChange={(open) => setOpen(open && !template.isBusy)}>
        <Pressable>
          <Button variant="secondary" busy={template.isBusy} iconEnd={<ChevronDown aria-hidden />}>
            Upload Questions
          </Button>
        </Pressable>
        <Popover placement="bottom end" offset={4} className={styles.popover}>
          <Menu aria-label="Upload questions" autoFocus="first" className={styles.menu}>
            <MenuItem className={styles.item} onAction={template.openExerciseTemplate}>
              Download Sample
            </MenuItem>
            <MenuItem className={styles.item} onAction={() => chooser.current?.click()}>
              Upload Document
            </MenuItem>
          </Menu>
        </Popover>
      </MenuTrigger>
      <FileChooser ref={chooser} accept={DOCX_ACCEPT} onChoose={template.handleTemplateUpload} />
      <FieldError silent>{template.error}</FieldError>
    </>
  );
}
