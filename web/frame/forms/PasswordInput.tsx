import { type ComponentProps, useState } from "react";
import { Button } from "@/frame/controls/Button";
import styles from "./PasswordInput.module.css";
import { TextInput } from "./TextInput";

export function PasswordInput(props: Omit<ComponentProps<"input">, "type" | "className">) {
  const [isShown, setShown] = useState(false);
  return (
    <div className={styles.box}>
      <TextInput {...props} type={isShown ? "text" : "password"} className={styles.input} />
      <Button
        variant="ghost"
        size="sm"
        aria-label={isShown ? "Hide password" : "Show password"}
        className={styles.toggle}
        onClick={() => setShown(!isShown)}
      >
        {isShown ? "Hide" : "Show"}
      </Button>
    </div>
  );
}
