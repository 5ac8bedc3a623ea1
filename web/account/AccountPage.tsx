import type { ReactNode } from "react";
import { PageLayout } from "@/frame/layout/PageLayout";

/** The bare page of a screen that is shown to anybody, signed in or not. */
export function AccountPage({ title, children }: { title: string; children: ReactNode }) {
  return (
    <PageLayout title={title} noLeftPanel skipAuthCheck>
      {children}
    </PageLayout>
  );
}
