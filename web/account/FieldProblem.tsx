import type { ComponentProps } from "react";
import { FieldError } from "@/frame/forms/FieldError";

interface FieldProblemProps extends Omit<ComponentProps<typeof FieldError>, "children"> {
  prefix: string;
  message: string | undefined;
}

/** An error line that says in words that it is one, so that colour is not the only sign. */
export function FieldProblem({ prefix, message, ...line }: FieldProblemProps) {
  return <FieldError {...line}>{message && prefix + message}</FieldError>;
}
