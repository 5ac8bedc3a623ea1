import type { MouseEvent } from "react";
import { focusPageHeading, MAIN_REGION_ID, SKIP_LINK_ID } from "@/frame/focus/pageFocus";
import { useTranslation } from "@/frame/translations/i18n";
import styles from "./SkipLink.module.css";

const FORM_FIELDS = ":is(input:not([type='hidden']), select, textarea):enabled";

export function SkipLink({ focusAuthFirstField = false }: { focusAuthFirstField?: boolean }) {
  const { t } = useTranslation();
  function skip(event: MouseEvent) {
    // Following the link would change the route, which lives in the address's fragment.
    event.preventDefault();
    const main = document.getElementById(MAIN_REGION_ID);
    if (!main) return;
    const field = focusAuthFirstField && main.querySelector<HTMLElement>(FORM_FIELDS);
    if (field) field.focus();
    else focusPageHeading();
  }

  return (
    <a id={SKIP_LINK_ID} href={`#${MAIN_REGION_ID}`} className={styles.link} onClick={skip}>
      {t("skipToMainContent")}
    </a>
  );
}
