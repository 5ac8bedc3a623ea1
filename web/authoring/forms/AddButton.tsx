import { Plus } from "lucide-react";
import { Button, type ButtonProps } from "@/frame/controls/Button";

export function AddButton(props: ButtonProps) {
  return <Button variant="secondary" icon={<Plus aria-hidden />} {...props} />;
}
