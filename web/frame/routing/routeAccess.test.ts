import { expect, test } from "vitest";
import { profileReturnPath } from "./paths";
import { routeAccess, type Visitor } from "./routeAccess";

const learner = { id: 1, email: "asha@example.org", phone: "9876543210", phoneVerified: true };
const reviewer = { id: 2, customProps: { tovali: { role: "course_reviewer" } } };
const NOBODY: Visitor = {
  user: null,
  loginMethod: null,
  mustSignIn: false,
  sessionRestoreWithoutUser: false,
};

test.each<[string, Partial<Visitor>, string]>([
  ["/register", { mustSignIn: true }, "allowed"],
  ["/profile", {}, "authenticating"],
  ["/login-elsewhere", { mustSignIn: true }, "/login"],
  ["/course-creator/course-management", { user: learner }, "/"],
  ["/course-creator/course-management", { user: reviewer }, "allowed"],
  ["/course-creator-unavailable", { user: learner }, "allowed"],
  ["/", { user: reviewer, sessionRestoreWithoutUser: true }, "/course-creator"],
  ["/", { user: reviewer }, "allowed"],
  ["/", { user: learner, sessionRestoreWithoutUser: true, loginMethod: "phone" }, "allowed"],
  ["/", { user: { ...learner, email: "" }, loginMethod: "email" }, "allowed"],
])("%s for %j: %s", (path, visitor, outcome) => {
  const access = routeAccess(path, { ...NOBODY, ...visitor });
  expect(access.status === "redirect" ? access.redirectTo : access.status).toBe(outcome);
});

test("a user who signed in with an unverified contact is sent to verify it", () => {
  expect(routeAccess("/", { ...NOBODY, user: learner, loginMethod: "email" })).toEqual({
    status: "redirect",
    redirectTo: "/verify-account",
    redirectState: { emailOrPhone: learner.email, method: "email" },
  });
});

test("only a profile page is accepted as a way back", () => {
  const asked = ["/profile", "/course-creator/profile-settings", "/course-creator", 7];
  expect(asked.map((returnTo) => profileReturnPath({ returnTo }))).toEqual([
    ...asked.slice(0, 2),
    null,
    null,
  ]);
  expect(profileReturnPath(null)).toBeNull();
});
