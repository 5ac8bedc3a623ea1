import { Moon, Sun } from "lucide-react";
import { IconButton, type IconButtonProps } from "@/frame/controls/IconButton";
import { useTheme } from "./ThemeProvider";

export function ThemeToggle(props: Pick<IconButtonProps, "className" | "ref">) {
  const { theme, toggleTheme } = useTheme();
  const isDark = theme === "dark";
  return (
    <IconButton
      {...props}
      icon={isDark ? <Sun /> : <Moon />}
      label={isDark ? "Switch to light mode" : "Switch to dark mode"}
      aria-pressed={isDark}
      onClick={toggleTheme}
    />
  );
}
