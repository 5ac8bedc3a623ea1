import {
  type ClipboardEvent,
  type ComponentProps,
  type KeyboardEvent,
  useEffect,
  useEffectEvent,
  useRef,
  useState,
} from "react";
import { announce } from "@/frame/announcer/announce";
import { TextInput } from "@/frame/forms/TextInput";
import { CountryPicker } from "./CountryPicker";
import { type CountryOption, fetchCountries, HOME_COUNTRY } from "./countries";
import styles from "./PhoneNumberField.module.css";

interface PhoneNumberFieldProps extends Omit<ComponentProps<"input">, "onChange" | "value"> {
  fieldName: string;
  /** The number without its country code. */
  value: string;
  onDataUpdate(fieldName: string, value: string): void;
  onSelectedCountryChange(country: CountryOption): void;
}

function refuseNonDigit(event: KeyboardEvent): void {
  if (/^\D$/u.test(event.key) && !event.ctrlKey && !event.metaKey) event.preventDefault();
}

export function PhoneNumberField({
  fieldName,
  value,
  onDataUpdate,
  onSelectedCountryChange,
  ...input
}: PhoneNumberFieldProps) {
  const [countries, setCountries] = useState<CountryOption[]>([]);
  const [country, setCountry] = useState<CountryOption>();
  const row = useRef<HTMLDivElement>(null);

  function select(next: CountryOption) {
    setCountry(next);
    onSelectedCountryChange(next);
  }

  const onLoaded = useEffectEvent((loaded: CountryOption[]) => {
    setCountries(loaded);
    select(loaded.find(({ code }) => code === HOME_COUNTRY.code) ?? loaded[0] ?? HOME_COUNTRY);
  });
  useEffect(() => {
    let isShown = true;
    void fetchCountries().then((loaded) => isShown && onLoaded(loaded));
    return () => {
      isShown = false;
    };
  }, []);

  function choose(next: CountryOption) {
    select(next);
    announce(`Country selected: ${next.name}, ${next.dialCode}`);
    row.current?.querySelector("input")?.focus();
  }

  function pasteDigits(event: ClipboardEvent) {
    event.preventDefault();
    const digits = event.clipboardData.getData("text").replace(/\D/g, "");
    if (digits) onDataUpdate(fieldName, (value + digits).slice(0, input.maxLength));
  }

  const { dialCode, name } = country ?? HOME_COUNTRY;
  return (
    <div ref={row} className={styles.row}>
      <CountryPicker
        fieldName={fieldName}
        countries={countries}
        selected={country}
        onSelect={choose}
      />
      <TextInput
        {...input}
        type="tel"
        fieldName={fieldName}
        value={value}
        aria-describedby={`${fieldName}-cc-desc ${fieldName}-phone-help`}
        onChange={(event) => onDataUpdate(fieldName, event.target.value)}
        onKeyDown={refuseNonDigit}
        onPaste={pasteDigits}
      />
      <span id={`${fieldName}-cc-desc`} className="sr-only">
        Current country code {dialCode} {name}
      </span>
      <span id={`${fieldName}-phone-help`} className="sr-only">
        Enter your phone number without the country code. Only numeric characters (0-9) are allowed.
        The selected country code will be automatically added.
      </span>
    </div>
  );
}
