import { MessageSquare } from "lucide-react";
import { Button, type ButtonProps } from "@/frame/controls/Button";

export function CommentsButton(props: ButtonProps) {
  return <Button variant="ghost" size="sm" icon={<MessageSquare aria-hidden />} {...props} />;
}
