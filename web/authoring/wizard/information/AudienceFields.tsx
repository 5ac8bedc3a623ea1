import { useController, useFormContext } from "react-hook-form";
import {
  type CourseInformationValues,
  type ScreenReaderKey,
  screenReaderOptions,
} from "@/authoring/api/courseInformation";
import layout from "@/authoring/forms/formLayout.module.css";
import { Choice } from "@/frame/forms/Choice";
import { FieldError } from "@/frame/forms/FieldError";
import { FieldLabel } from "@/frame/forms/FieldLabel";
import fields from "@/frame/forms/fields.module.css";
import { SelectField } from "@/frame/forms/SelectField";
import { operatingSystemOptions, withScreenReader } from "./informationValues";

export function ScreenReadersField() {
  const { control, trigger } = useFormContext<CourseInformationValues>();
  const { field, fieldState } = useController({
    control,
    name: "screenReaders",
    rules: {
      validate: (selection) =>
        Object.values(selection).some(Boolean) || "Select at least one screen reader",
    },
  });

  function toggle(key: ScreenReaderKey, isOn: boolean) {
    field.onChange(withScreenReader(field.value, key, isOn));
    if (key !== "jaws" || fieldState.invalid) trigger("screenReaders");
  }

  return (
    <fieldset aria-invalid={fieldState.invalid || undefined} className={layout.stack}>
      <legend className={layout.legend}>
        Select the screen reader this course is created for
        <span aria-hidden="true" className={fields.required}>
          *
        </span>
        <span className="sr-only">, required</span>
      </legend>
      <div className={layout.choices}>
        {screenReaderOptions.map(({ key, label }, index) => {
          const isLocked = key !== "all" && field.value.all;
          return (
            <Choice
              key={key}
              type="checkbox"
              id={`screenReader-${key}`}
              data-form-field={index === 0 ? field.name : undefined}
              checked={field.value[key]}
              disabled={isLocked}
              aria-disabled={isLocked}
              onChange={(event) => toggle(key, event.target.checked)}
            >
              {label}
            </Choice>
          );
        })}
      </div>
      <FieldError>{fieldState.error?.message}</FieldError>
    </fieldset>
  );
}

export function OperatingSystemField() {
  const name = "operatingSystem";
  const { field, fieldState } = useController<CourseInformationValues, typeof name>({
    name,
    rules: { required: "Operating system is required" },
  });
  return (
    <FieldLabel label="Select Operating System" fieldId={name} required>
      <SelectField
        {...field}
        id={name}
        data-form-field={name}
        options={operatingSystemOptions}
        placeholder="Select from dropdown"
        aria-required
        aria-invalid={fieldState.invalid || undefined}
        aria-describedby={fieldState.invalid ? `${name}-error` : undefined}
      />
      <FieldError id={`${name}-error`} silent>
        {fieldState.error?.message}
      </FieldError>
    </FieldLabel>
  );
}
