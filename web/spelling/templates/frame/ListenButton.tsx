import { IconButton } from "@/frame/controls/IconButton";
import { useSpellingKeys } from "@/spelling/controls/useSpellingKeys";
import { useSpellingLearner } from "@/spelling/learner/useSpellingLearner";
import speaker from "@/spelling/pictures/speaker.svg";
import { speak } from "@/spelling/settings/speech";
import styles from "./QuestionFrame.module.css";

export interface ListenText {
  text: string;
  type: "word" | "sentence";
}

export function ListenButton({
  text,
  type,
  isFeedbackShown,
}: ListenText & { isFeedbackShown: boolean }) {
  const { settings } = useSpellingLearner().data;

  function listen() {
    if (text.trim()) speak(`Your ${type} is, ${text}`, settings);
    else alert("Please enter some text to speak.");
  }
  // The feedback dialog has its own use for Alt+A.
  useSpellingKeys([{ key: "a", enabled: !isFeedbackShown, handler: listen }]);

  return (
    <div className={styles.listen}>
      <span aria-hidden>Listen</span>
      <IconButton
        icon={<img src={speaker} alt="" />}
        label={`Listen to ${type}, press Alt+A to play or pause.`}
        size="xs"
        variant="ghost"
        onClick={listen}
      />
    </div>
  );
}
