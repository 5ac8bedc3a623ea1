import { useRef } from "react";
import { Link, useLocation, useNavigate } from "react-router";
import { AccountPage } from "@/account/AccountPage";
import shared from "@/account/account.module.css";
import { AuthLayout } from "@/frame/auth-layout/AuthLayout";
import { useEntryFocus } from "@/frame/focus/useEntryFocus";
import { PageTitles } from "@/frame/page/pageTitles";
import { profileReturnPath } from "@/frame/routing/paths";
import { DeletionPolicy } from "./DeletionPolicy";

const TITLE = PageTitles.REQUEST_ACCOUNT_DELETION;

export function DeleteAccountInfoPage() {
  const navigate = useNavigate();
  const profilePath = profileReturnPath(useLocation().state);
  const returnPath = profilePath ?? "/login";
  const heading = useRef<HTMLHeadingElement>(null);
  useEntryFocus(true, TITLE, heading);

  return (
    <AccountPage title={TITLE}>
      <AuthLayout title={TITLE} headingRef={heading} onBack={() => navigate(returnPath)}>
        <DeletionPolicy />
        <p className={shared.aside}>
          <Link to={returnPath} className="text-link">
            {profilePath ? "Back to Profile" : "Back to Login"}
          </Link>
        </p>
      </AuthLayout>
    </AccountPage>
  );
}
