import type { ContactMethod } from "@/account/contact";
import { showToast } from "@/frame/toast/showToast";

export function reportCodeSent(method: ContactMethod): void {
  showToast("success", `OTP sent to your ${method}`, { announce: "polite" });
}
