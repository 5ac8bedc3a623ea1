/** One diagnostic line about who handled Back in a template course. */
export function logCourseNav(scope: string, message: string, details?: object): void {
  console.log(`[ST Course Nav] ${scope}: ${message}`, ...(details ? [details] : []));
}
