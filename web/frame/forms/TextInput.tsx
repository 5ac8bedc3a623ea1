import type { ComponentProps } from "react";
import { classNames } from "@/frame/styles/classNames";
import { FieldHint } from "./FieldHint";

interface TextInputProps extends ComponentProps<"input"> {
  /** The id of the description, unless `aria-describedby` is given. */
  describedBy?: string;
  fieldName?: string;
}

export function TextInput({ describedBy, fieldName, className, ...rest }: TextInputProps) {
  return (
    <>
      <input
        type="text"
        name={fieldName}
        data-form-field={fieldName ?? rest.name ?? ""}
        {...rest}
        aria-describedby={rest["aria-describedby"] ?? describedBy}
        className={classNames("input-base", className)}
      />
      {describedBy && fieldName === "emailOrPhone" && (
        <FieldHint id={describedBy}>
          You can use either your email address or your 10-digit phone number.
        </FieldHint>
      )}
    </>
  );
}
