// While a learner's own command leaves the course, neither the layout's redirect to the dashboard
// nor the exercise screen's leave guard may interfere with the navigations that it causes.
let suppressed = false;
let bypasses = 0;

export function suppressCourseRedirect(count = 2): void {
  suppressed = true;
  bypasses = count;
}

export function clearCourseRedirectSuppression(): void {
  suppressed = false;
  bypasses = 0;
}

export function isCourseRedirectSuppressed(): boolean {
  return suppressed;
}

/** Uses up one pass through the leave guard; false when none is left. */
export function consumeNavigationGuardBypass(): boolean {
  if (bypasses === 0) return false;
  bypasses -= 1;
  return true;
}
