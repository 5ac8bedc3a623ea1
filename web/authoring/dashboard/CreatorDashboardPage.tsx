import layout from "@/authoring/forms/formLayout.module.css";
import { CREATOR_ROOT, getRoleLabel } from "@/data/users/roles";
import { Card } from "@/frame/controls/Card";
import { usePageHeadingFocus } from "@/frame/focus/usePageHeadingFocus";
import { Breadcrumb } from "@/frame/header/Breadcrumb";
import { PageHeader } from "@/frame/header/PageHeader";
import { PageLayout } from "@/frame/layout/PageLayout";
import { useUser } from "@/state/user/UserProvider";
import { useSessionAnnouncement } from "./useSessionAnnouncement";

const TITLE = "Dashboard";
const ROLE_LINE_ID = "course-creator-signed-in-role";

export function CreatorDashboardPage() {
  const role = getRoleLabel(useUser().userState.context.user);
  usePageHeadingFocus(true, CREATOR_ROOT);
  useSessionAnnouncement("Course Creator Dashboard page loaded.");
  useSessionAnnouncement(role && `Signed in as ${role}.`);

  const header = (
    <PageHeader
      title={TITLE}
      headingDescribedBy={ROLE_LINE_ID}
      breadcrumb={<Breadcrumb items={[{ label: TITLE }]} />}
    />
  );
  return (
    <PageLayout title={TITLE} topbar={header}>
      <Card className={layout.stack}>
        <p id={ROLE_LINE_ID} className={layout.caption}>
          {role && `You are signed in as ${role}.`}
        </p>
        <p className={layout.note}>Course Creator Dashboard content</p>
      </Card>
    </PageLayout>
  );
}
