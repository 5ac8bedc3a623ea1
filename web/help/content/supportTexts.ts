export const SUPPORT_TITLE = "Support & Contact";
export const SUPPORT_HOURS = [
  "Monday - Friday: 9:00 AM - 6:00 PM IST",
  "Saturday: 9:00 AM - 2:00 PM IST",
];
export const RESPONSE_TIME = "Response time: Within 24 hours";
