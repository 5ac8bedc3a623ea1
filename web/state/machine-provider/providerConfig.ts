import { lookupErrorCode } from "@/data/errors/errorCodes";

export interface MachineProviderConfig {
  enableLogging: boolean;
  logLevel: "error" | "warn" | "info" | "debug";
  /** Takes over the window's errors and rejections whose `source` is `errorSource`. */
  handleGlobalErrors: boolean;
  subscriptionOptions: { next?: boolean; error?: boolean; complete?: boolean };
  /** Tags the provider's log lines. */
  errorSource: string;
}

export type ProviderErrorHandler = (error: unknown, code?: string) => void;

export const machineProviderConfig: Omit<MachineProviderConfig, "errorSource"> = {
  enableLogging: true,
  logLevel: "info",
  handleGlobalErrors: true,
  subscriptionOptions: { next: true, error: true, complete: true },
};

export function makeProviderErrorHandler(config: MachineProviderConfig): ProviderErrorHandler {
  return (error, givenCode) => {
    if (!config.enableLogging) return;
    const { code, message } = lookupErrorCode(givenCode);
    console[config.logLevel](`[${config.errorSource}] Error ${code}: ${message}`, error);
  };
}
