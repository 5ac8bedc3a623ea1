/** Apart from `clientConfig`, since the build also prints these settings in the help guides. */
export function supportContactOf(settings: Record<string, string | undefined>) {
  return {
    supportEmail: settings.TOVALI_PAGE_SUPPORT_EMAIL || "support@tovali.example",
    supportPhone: settings.TOVALI_PAGE_SUPPORT_PHONE || "+91 00000 00000",
  };
}
