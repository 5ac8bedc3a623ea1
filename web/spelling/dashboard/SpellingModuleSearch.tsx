import { Search } from "lucide-react";
import { type FormEvent, useRef, useState } from "react";
import { Button } from "@/frame/controls/Button";
import { focusAnswerField } from "@/frame/focus/answerField";
import { focusAfterPaint } from "@/frame/focus/moveFocus";
import { AnswerField } from "@/frame/forms/AnswerField";
import { useSpellingKeys } from "@/spelling/controls/useSpellingKeys";
import styles from "./dashboard.module.css";
import { SearchResultsDialog } from "./SearchResultsDialog";

/** Searches the titles of the current level's cards. */
export function SpellingModuleSearch() {
  const field = useRef<HTMLInputElement>(null);
  const [query, setQuery] = useState<string | null>(null);
  useSpellingKeys([{ key: "q", handler: () => focusAnswerField(field.current) }]);

  function search(event: FormEvent) {
    event.preventDefault();
    if (field.current?.value.trim()) setQuery(field.current.value);
    else console.log("Please enter a search term");
  }

  function closeResults() {
    setQuery(null);
    focusAfterPaint(field.current);
  }

  return (
    <>
      <form className={styles.search} onSubmit={search}>
        <AnswerField>
          <input
            ref={field}
            type="search"
            className="input-base"
            aria-label="Module search, press Alt+Q"
            placeholder="What would you like to learn today?"
            autoComplete="off"
          />
        </AnswerField>
        <Button type="submit" size="lg" icon={<Search aria-hidden />}>
          Search
        </Button>
      </form>
      {query !== null && <SearchResultsDialog query={query} onClose={closeResults} />}
    </>
  );
}
