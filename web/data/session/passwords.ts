import { makeRequest } from "@/data/server/makeRequest";

type Confirmation = Promise<{ message?: string }>;

export function resetPassword(
  emailOrPhone: string,
  otp: string,
  newPassword: string,
): Confirmation {
  return makeRequest({
    url: "/auth/reset-password",
    method: "POST",
    data: { emailOrPhone, otp, newPassword },
  });
}

export function updatePassword(password: string): Confirmation {
  return makeRequest({
    url: "/auth/editme",
    method: "POST",
    data: [{ password }],
    requiresAuth: true,
  });
}

export function changePassword(oldPassword: string, newPassword: string): Confirmation {
  const data = { oldPassword, newPassword };
  return makeRequest({ url: "/auth/change-password", method: "POST", data, requiresAuth: true });
}
