import type { ContactMethod } from "@/account/contact";
import { clientConfig } from "@/data/clientConfig";
import type { PolicyConsent } from "@/data/records/user";
import { makeRequest } from "@/data/server/makeRequest";
import { REGISTERED_VIA } from "@/data/session/signIn";

const POLICY_VERSION = "2026-07";

interface NewAccount {
  name: string;
  method: ContactMethod;
  contact: string;
  password: string;
  gender: string;
}

/** Creates the account of a learner who has just accepted the terms. */
export async function registerAccount(account: NewAccount): Promise<void> {
  const policyConsent: PolicyConsent = {
    accepted: true,
    acceptedAt: new Date().toISOString(),
    version: POLICY_VERSION,
    source: "registration",
    policyUrl: clientConfig.privacyPolicyUrl,
  };
  await makeRequest({
    url: "/auth/register",
    method: "POST",
    data: {
      name: account.name,
      [account.method]: account.contact,
      password: account.password,
      registeredVia: REGISTERED_VIA,
      isActive: true,
      isAdmin: false,
      policyConsentAccepted: true,
      customProps: {
        tovali: { gender: account.gender || undefined, role: "learner", policyConsent },
      },
    },
  });
}
