import { Check, X } from "lucide-react";
import styles from "./options.module.css";

export type OptionVerdict = "correct" | "wrong" | undefined;

/** Once the answer is revealed, every right option is marked, and every wrong one that was chosen. */
export function optionVerdict(option: {
  showAnswer?: boolean;
  isRight: boolean;
  isChosen: boolean;
}): OptionVerdict {
  if (!option.showAnswer) return undefined;
  if (option.isRight) return "correct";
  return option.isChosen ? "wrong" : undefined;
}

interface OptionFaceProps {
  shape: "radio" | "checkbox";
  verdict: OptionVerdict;
  text: string;
}

/** What is seen of an option. Screen readers get its text once, as the name of its input. */
export function OptionFace({ shape, verdict, text }: OptionFaceProps) {
  return (
    <span aria-hidden className={styles.face} data-verdict={verdict}>
      <span className={styles[verdict ?? shape]}>
        {verdict === "wrong" ? <X /> : (verdict || shape === "checkbox") && <Check />}
      </span>
      <span className="authored-text">{text}</span>
    </span>
  );
}
