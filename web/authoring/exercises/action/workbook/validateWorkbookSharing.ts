import { isFileOfKind } from "@/authoring/exercises/action/files/exerciseFiles";
import type { SystemPreStep } from "@/data/records/exercise";
import type { WorkbookFields } from "@/exercise/editor/workbookSharing";
import { fileNameArgumentOf } from "@/exercise/files/preSteps";

/** An action-based question, as far as the rules read it. */
export interface SharingQuestion extends WorkbookFields {
  id: string;
  systemPreSteps: SystemPreStep[];
}

export interface WorkbookSharingIssue {
  exerciseId: string;
  field: keyof WorkbookFields | "systemPreSteps";
  message: string;
  severity: "error";
}

const RULES = {
  halfLinked:
    "Workbook sharing must be fully configured or turned off. Either link this question to a shared sequence or use a standalone workbook.",
  starterGone:
    "This question references a shared workbook starter that no longer exists in this chapter.",
  noFile: "This shared workbook sequence has no starter question with an environment file.",
  severalFiles:
    "This shared workbook sequence has more than one starter question with an environment file. Only the first question in the sequence should provide the environment file.",
  continuesWithFile:
    "This question continues a shared workbook and must not include an environment file. Remove the environment file from Exercise files.",
  startsWithoutFile:
    "This question starts a shared workbook and must include an environment file in Exercise files.",
  beforeStarter:
    "This question appears before the shared workbook starter. Move the starter question earlier in the chapter or change this question to start a new sequence.",
};

const groupOf = (question: SharingQuestion) => question.workspaceGroupId?.trim() ?? "";
const rootOf = (question: SharingQuestion) => question.workspaceRootExerciseId?.trim() ?? "";

export const hasNamedEnvironmentFile = ({ systemPreSteps }: SharingQuestion) =>
  systemPreSteps.some((entry) => isFileOfKind(entry, "environment") && fileNameArgumentOf(entry));

function issuesFor(
  questions: SharingQuestion[],
  field: WorkbookSharingIssue["field"],
  message: string,
): WorkbookSharingIssue[] {
  return questions.map(({ id }) => ({ exerciseId: id, field, message, severity: "error" }));
}

function linkIssues(question: SharingQuestion) {
  if (Boolean(groupOf(question)) === Boolean(rootOf(question))) return [];
  const missing = groupOf(question) ? "workspaceRootExerciseId" : "workspaceGroupId";
  return issuesFor([question], missing, RULES.halfLinked);
}

function fileIssues(member: SharingQuestion) {
  const isStarter = member.id === rootOf(member);
  if (isStarter === hasNamedEnvironmentFile(member)) return [];
  const message = isStarter ? RULES.startsWithoutFile : RULES.continuesWithFile;
  return issuesFor([member], "systemPreSteps", message);
}

function sequenceIssues(members: SharingQuestion[], all: SharingQuestion[]) {
  const positionOf = (id?: string) => all.findIndex((question) => question.id === id);
  const roots = members.map(rootOf);
  const lostRoots = [...new Set(roots)].filter((root) => root && positionOf(root) < 0);
  const fileCount = members.filter(hasNamedEnvironmentFile).length;
  const starterPosition = positionOf(roots[0]);
  const early = members.filter((member) => all.indexOf(member) < starterPosition);
  return [
    ...lostRoots.flatMap(() => issuesFor(members, "workspaceRootExerciseId", RULES.starterGone)),
    ...(fileCount === 0 ? issuesFor(members, "systemPreSteps", RULES.noFile) : []),
    ...(fileCount > 1 ? issuesFor(members, "workspaceGroupId", RULES.severalFiles) : []),
    ...members.flatMap(fileIssues),
    ...issuesFor(early, "workspaceGroupId", RULES.beforeStarter),
  ];
}

/** Checks every shared-workbook sequence among a chapter's action-based questions. */
export function validateWorkbookSharing(questions: SharingQuestion[]) {
  const groups = [...new Set(questions.map(groupOf))].filter(Boolean);
  const membersOf = (group: string) => questions.filter((question) => groupOf(question) === group);
  const issues = [
    ...questions.flatMap(linkIssues),
    ...groups.flatMap((group) => sequenceIssues(membersOf(group), questions)),
  ];
  return { valid: issues.length === 0, issues };
}

/** The rules that can be judged without the chapter's other questions. */
export function ownWorkbookIssues(question: SharingQuestion): WorkbookSharingIssue[] {
  return [...linkIssues(question), ...(groupOf(question) ? fileIssues(question) : [])];
}
