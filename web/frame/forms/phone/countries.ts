import { clientConfig } from "@/data/clientConfig";

export interface CountryOption {
  name: string;
  /** ISO 3166, two letters. */
  code: string;
  dialCode: string;
  flag: string;
}

interface ServiceCountry {
  name: { common: string };
  cca2: string;
  idd?: { root?: string; suffixes?: string[] };
  flag?: string;
}

const TIMEOUT_MS = 10_000;

export const HOME_COUNTRY = { name: "India", code: "IN", dialCode: "+91", flag: "🇮🇳" };

const FALLBACK_COUNTRIES: CountryOption[] = [
  HOME_COUNTRY,
  { name: "United States", code: "US", dialCode: "+1", flag: "🇺🇸" },
  { name: "United Kingdom", code: "GB", dialCode: "+44", flag: "🇬🇧" },
  { name: "Canada", code: "CA", dialCode: "+1", flag: "🇨🇦" },
  { name: "Australia", code: "AU", dialCode: "+61", flag: "🇦🇺" },
];

function toOption({ name, cca2, idd, flag }: ServiceCountry): CountryOption {
  // Several suffixes are area codes ("+1" with "201", "202"...), not part of the country's code.
  const suffix = idd?.suffixes?.length === 1 ? idd.suffixes[0] : "";
  const dialCode = idd?.root ? idd.root + suffix : "";
  return { name: name.common, code: cca2, dialCode, flag: flag || "🏳️" };
}

/** The countries that have a dialling code, by name; a short list when the service fails. */
export async function fetchCountries(): Promise<CountryOption[]> {
  try {
    const url = `${clientConfig.urls.countries}/v3.1/all?fields=name,cca2,idd,flag`;
    const response = await fetch(url, { signal: AbortSignal.timeout(TIMEOUT_MS) });
    if (!response.ok) throw new Error(`HTTP ${response.status}`);
    const countries: ServiceCountry[] = await response.json();
    return countries
      .map(toOption)
      .filter(({ dialCode }) => dialCode.length >= 2)
      .sort((a, b) => a.name.localeCompare(b.name));
  } catch (error) {
    console.error("Failed to fetch countries:", error);
    return FALLBACK_COUNTRIES;
  }
}
