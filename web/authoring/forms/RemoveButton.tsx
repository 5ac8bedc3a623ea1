import { Trash2 } from "lucide-react";
import { Button, type ButtonProps } from "@/frame/controls/Button";
import layout from "./formLayout.module.css";

/** Reads "Remove" unless it is given a text; its `aria-label` says what it removes. */
export function RemoveButton({
  children = "Remove",
  ...props
}: ButtonProps & { "aria-label": string }) {
  return (
    <Button
      variant="ghost"
      size="sm"
      icon={<Trash2 aria-hidden />}
      className={layout.remove}
      {...props}
    >
      {children}
    </Button>
  );
}
