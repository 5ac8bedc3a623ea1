import { createContext, type ReactNode, useMemo, useState } from "react";
import { type ErrorLookup, lookupErrorCode } from "@/data/errors/errorCodes";

interface AppError {
  error: ErrorLookup | null;
  setErrorByCode(code: string | number): void;
  clearError(): void;
}

export const AppErrorContext = createContext<AppError | null>(null);

/** Holds the last failure that was reported by its code. It is logged, never shown. */
export function AppErrorProvider({ children }: { children: ReactNode }) {
  const [error, setError] = useState<ErrorLookup | null>(null);

  const value = useMemo<AppError>(
    () => ({
      error,
      setErrorByCode(code) {
        const found = lookupErrorCode(code);
        console.error(`[App Error]: ${code} - ${found.message}`);
        setError(found);
      },
      clearError: () => setError(null),
    }),
    [error],
  );

  return <AppErrorContext value={value}>{children}</AppErrorContext>;
}
