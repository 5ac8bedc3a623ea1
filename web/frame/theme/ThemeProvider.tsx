import {
  createContext,
  type ReactNode,
  useContext,
  useLayoutEffect,
  useMemo,
  useState,
  useSyncExternalStore,
} from "react";
import {
  applyTheme,
  onSystemThemeChange,
  readStoredTheme,
  storeTheme,
  systemTheme,
  type Theme,
} from "./theme";

interface ThemeContextValue {
  theme: Theme;
  setTheme(theme: Theme): void;
  toggleTheme(): void;
}

const ThemeContext = createContext<ThemeContextValue | null>(null);

/** Follows the system's colour scheme until the user chooses one. */
export function ThemeProvider({ children }: { children: ReactNode }) {
  const [chosen, setChosen] = useState(readStoredTheme);
  const system = useSyncExternalStore(onSystemThemeChange, systemTheme);
  const theme = chosen ?? system;

  useLayoutEffect(() => applyTheme(theme), [theme]);

  const value = useMemo(() => {
    const setTheme = (next: Theme) => {
      setChosen(next);
      storeTheme(next);
    };
    return { theme, setTheme, toggleTheme: () => setTheme(theme === "light" ? "dark" : "light") };
  }, [theme]);

  return <ThemeContext value={value}>{children}</ThemeContext>;
}

export function useTheme(): ThemeContextValue {
  const value = useContext(ThemeContext);
  if (!value) throw new Error("useTheme must be used within a ThemeProvider");
  return value;
}
