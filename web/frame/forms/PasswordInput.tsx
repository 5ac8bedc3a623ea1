import { type ComponentProps, useState } from "react";
import { Button } from "@/frame/controls/Button";
import { useTranslation } from "@/frame/translations/i18n";
import styles from "./PasswordInput.module.css";
import { TextInput } from "./TextInput";

export function PasswordInput(props: Omit<ComponentProps<"input">, "type" | "className">) {
  const { t } = useTranslation();
  const [isShown, setShown] = useState(false);
  return (
    <div className={styles.box}>
      <TextInput {...props} type={isShown ? "text" : "password"} className={styles.input} />
      <Button
        variant="ghost"
        size="sm"
        aria-label={t(isShown ? "hidePassword" : "showPassword")}
        className={styles.toggle}
        onClick={() => setShown(!isShown)}
      >
        {t(isShown ? "hide" : "show")}
      </Button>
    </div>
  );
}
