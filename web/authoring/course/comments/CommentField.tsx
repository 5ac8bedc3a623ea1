import { Send } from "lucide-react";
import { type KeyboardEvent, useEffect, useId, useRef } from "react";
import { Button } from "@/frame/controls/Button";
import { TextAreaField } from "@/frame/forms/TextAreaField";
import styles from "./comments.module.css";

const FOCUS_DELAY_MS = 50;

interface CommentFieldProps {
  text: string;
  onChange: (text: string) => void;
  onSend: () => void;
}

export function CommentField({ text, onChange, onSend }: CommentFieldProps) {
  const field = useRef<HTMLTextAreaElement>(null);
  const hintId = useId();

  useEffect(() => {
    const timer = setTimeout(() => field.current?.focus(), FOCUS_DELAY_MS);
    return () => clearTimeout(timer);
  }, []);

  function send() {
    // The button is about to be disabled, and would drop the focus.
    field.current?.focus();
    onSend();
  }

  function sendOnEnter(event: KeyboardEvent) {
    if (event.key !== "Enter" || event.shiftKey || event.nativeEvent.isComposing) return;
    event.preventDefault();
    send();
  }

  return (
    <div className={styles.composer}>
      <TextAreaField
        ref={field}
        rows={2}
        aria-label="Comment input"
        aria-describedby={hintId}
        placeholder="Type your comments here..."
        className={styles.field}
        value={text}
        onChange={(event) => onChange(event.target.value)}
        onKeyDown={sendOnEnter}
      />
      <Button
        aria-label="Send comment"
        icon={<Send aria-hidden />}
        disabled={!text.trim()}
        onClick={send}
      >
        <span className="sr-only">Send</span>
      </Button>
      <p id={hintId} className={styles.small}>
        Press Enter to send · Shift+Enter for new line
      </p>
    </div>
  );
}
