import { Children, isValidElement, type ReactNode } from "react";
import { PageHeader } from "@/frame/header/PageHeader";
import { PageTitles } from "@/frame/page/pageTitles";

const ACCOUNT_PAGE_NAMES: Record<string, string> = {
  "/login": "Login",
  "/login-via-otp": "Login",
  "/register": "Register",
  "/forgot-password": "Forgot password",
  "/delete-account": PageTitles.REQUEST_ACCOUNT_DELETION,
  "/course-creator-unavailable": "Course Creator not available",
};

const HEADER_SEARCH_DEPTH = 4;

function hasTitledHeader(node: ReactNode, depth = 0): boolean {
  return Children.toArray(node).some((child) => {
    if (!isValidElement<{ title?: string; children?: ReactNode }>(child)) return false;
    if (child.type === PageHeader) return Boolean(child.props.title?.trim());
    return depth < HEADER_SEARCH_DEPTH && hasTitledHeader(child.props.children, depth + 1);
  });
}

interface Page {
  pathname: string;
  isAccountFrame: boolean;
  announcedTitle?: string;
  mainAriaLabel?: string;
  topbar?: ReactNode;
}

/** A page whose header shows a title leaves the region unnamed, or it would be heard twice. */
export function mainRegionName(page: Page): string | undefined {
  const { pathname, isAccountFrame, announcedTitle, mainAriaLabel, topbar } = page;
  if (isAccountFrame) return announcedTitle ?? ACCOUNT_PAGE_NAMES[pathname.replace(/\/$/, "")];
  return mainAriaLabel?.trim() || (hasTitledHeader(topbar) ? undefined : announcedTitle);
}
