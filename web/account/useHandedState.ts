import { useLocation } from "react-router";
import type { ContactMethod } from "./contact";

/** What one account screen may hand to the next in the navigation state. */
export interface HandedState {
  successMessage?: string;
  emailOrPhone?: string;
  method?: ContactMethod;
  error?: string;
  fromLogin?: boolean;
  returnToPasswordStep?: boolean;
  email?: string;
  name?: string;
}

export function useHandedState(): HandedState {
  return useLocation().state ?? {};
}
