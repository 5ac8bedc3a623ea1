import { type HelpGroup, helpTopicTree } from "@/help/content/helpTopicTree";

/** Only labels are searched. A group whose own label matches keeps all its topics. */
export function searchTopics(query: string): HelpGroup[] {
  const matches = ({ label }: { label: string }) =>
    label.toLowerCase().includes(query.toLowerCase());
  return helpTopicTree
    .map((group) =>
      matches(group) ? group : { ...group, children: group.children.filter(matches) },
    )
    .filter((group) => group.children.length > 0);
}

export function searchSummary(query: string): string {
  const count = searchTopics(query).flatMap((group) => group.children).length;
  if (count === 0) return `No topics found for ${query}`;
  return `${count} ${count === 1 ? "result" : "results"} found for ${query}`;
}
