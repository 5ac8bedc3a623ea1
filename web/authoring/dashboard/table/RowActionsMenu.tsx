import { EllipsisVertical, Pencil } from "lucide-react";
import { Menu, MenuItem, MenuTrigger, Popover, Pressable } from "react-aria-components";
import styles from "@/authoring/forms/menu.module.css";
import { IconButton } from "@/frame/controls/IconButton";

export function RowActionsMenu({ onEdit }: { onEdit: () => void }) {
  return (
    <MenuTrigger>
      <Pressable>
        <IconButton icon={<EllipsisVertical />} label="Row actions" variant="transparent" />
      </Pressable>
      <Popover placement="bottom end" offset={4} className={styles.popover}>
        <Menu autoFocus="first" shouldFocusWrap className={styles.menu}>
          <MenuItem textValue="Edit Course" className={styles.item} onAction={onEdit}>
            <Pencil aria-hidden size="1em" />
            Edit Course
          </MenuItem>
        </Menu>
      </Popover>
    </MenuTrigger>
  );
}
