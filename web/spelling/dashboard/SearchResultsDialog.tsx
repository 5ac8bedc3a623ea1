import { useState } from "react";
import layout from "@/spelling/controls/layout.module.css";
import { hasSubModules, ModuleCard } from "@/spelling/controls/ModuleCard";
import { SpellingDialog } from "@/spelling/controls/SpellingDialog";
import { SpellingModeDialog } from "@/spelling/controls/SpellingModeDialog";
import { Spoken } from "@/spelling/controls/Spoken";
import { useCourseState } from "@/state/course/CourseStateProvider";
import { modulesOfLevel } from "./currentLevel";
import { useOpenTopic } from "./useOpenTopic";

export function SearchResultsDialog({ query, onClose }: { query: string; onClose: () => void }) {
  const results = modulesOfLevel(useCourseState().courseState.context).filter(({ title }) =>
    title.toLowerCase().includes(query.toLowerCase()),
  );
  const openTopic = useOpenTopic();
  const [levelId, setLevelId] = useState<string | null>(null);
  if (levelId) return <SpellingModeDialog moduleId={levelId} onClose={() => setLevelId(null)} />;

  return (
    <SpellingDialog
      title={
        <Spoken as={`search dialog box, Search result for, ${query}, `}>
          Search result for: {query}
        </Spoken>
      }
      size="lg"
      closeLabel="close, press Escape, "
      description={results.length === 0 && "No results found."}
      onClose={onClose}
    >
      <ul className={layout.cards}>
        {results.map((module) => (
          <ModuleCard
            key={module.id}
            module={module}
            spoken={`${module.title} module`}
            onChoose={() => (hasSubModules(module) ? openTopic(module) : setLevelId(module.id))}
          />
        ))}
      </ul>
    </SpellingDialog>
  );
}
