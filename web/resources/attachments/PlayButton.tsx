import { Play } from "lucide-react";
import { type KeyboardEvent, useRef, useState } from "react";
import { Button } from "@/frame/controls/Button";

interface PlayButtonProps {
  describedBy: string;
  onPlay: (returnFocusTo: HTMLElement) => void;
}

/**
 * After playback the focus returns to the wrapper, which then stands in for the button, so that
 * the screen reader says "Play" once and not the whole row again.
 */
export function PlayButton({ describedBy, onPlay }: PlayButtonProps) {
  const wrapper = useRef<HTMLFieldSetElement>(null);
  const [isStandingIn, setIsStandingIn] = useState(false);
  const play = () => wrapper.current && onPlay(wrapper.current);

  function onKeyDown(event: KeyboardEvent) {
    if (!isStandingIn || (event.key !== "Enter" && event.key !== " ")) return;
    event.preventDefault();
    play();
  }

  return (
    <fieldset
      ref={wrapper}
      aria-label="Play"
      tabIndex={-1}
      onFocus={(event) => setIsStandingIn(event.target === event.currentTarget)}
      onBlur={() => setIsStandingIn(false)}
      onKeyDown={onKeyDown}
    >
      <Button
        size="sm"
        icon={<Play aria-hidden />}
        aria-describedby={describedBy}
        aria-hidden={isStandingIn || undefined}
        tabIndex={isStandingIn ? -1 : undefined}
        onClick={play}
      >
        Play
      </Button>
    </fieldset>
  );
}
