import { Pencil } from "lucide-react";
import { useNavigate } from "react-router";
import { CoursePageLayout, type CoursePageLayoutProps } from "@/authoring/course/CoursePageLayout";
import { moduleIdOfChapter } from "@/authoring/course/chapterFacts";
import { ReviewCommentsPanel } from "@/authoring/course/comments/ReviewCommentsPanel";
import { useReviewComments } from "@/authoring/course/comments/useReviewComments";
import { courseOutline, recordsOf } from "@/authoring/course/courseOutline";
import { DeleteButton } from "@/authoring/course/DeleteButton";
import { CourseWorkspace } from "@/authoring/course/tree/CourseWorkspace";
import { useStoredExpansion } from "@/authoring/course/tree/useTreeExpansion";
import { QuestionSequence } from "@/authoring/exercises/sequence/QuestionSequence";
import { ConfirmModal } from "@/authoring/forms/ConfirmModal";
import { StatusBanner } from "@/authoring/forms/StatusBanner";
import { chapterEditorPath, wizardTaskPath } from "@/authoring/paths";
import { creatorShortcuts } from "@/authoring/shortcuts/creatorShortcuts";
import type { WizardNavigationState } from "@/authoring/wizard/useWizardAddress";
import type { CoursePayload, PayloadChapter } from "@/data/records/coursePayload";
import { editorItemOf } from "@/exercise/editor/toEditorItem";
import { Button } from "@/frame/controls/Button";
import { ChapterOverviewSection } from "./ChapterOverviewSection";
import { ExerciseCommands } from "./ExerciseCommands";
import { ExerciseSection } from "./ExerciseSection";
import { StudyMaterialsSection } from "./StudyMaterialsSection";
import { useChapterDeletion } from "./useChapterDeletion";
import { useChapterPageFocus } from "./useChapterPageFocus";
import { useExerciseSequence } from "./useExerciseSequence";

interface ChapterEditorProps {
  page: CoursePageLayoutProps;
  payload: CoursePayload;
  chapter: PayloadChapter;
  refresh: () => Promise<void>;
}

export function ChapterEditor({ page, payload, chapter, refresh }: ChapterEditorProps) {
  const courseId = payload.course.id;
  const address = { courseId, moduleId: moduleIdOfChapter(chapter), chapterId: chapter.id };
  const navigate = useNavigate();
  const modules = courseOutline(payload);
  const expansion = useStoredExpansion(courseId, modules, chapter.id);
  const comments = useReviewComments();
  const deletion = useChapterDeletion(address, payload.modules);
  const sequence = useExerciseSequence(address, refresh);
  const exercises = recordsOf(sequence.savedOrder ?? chapter.exerciseIds, payload.exercises);
  useChapterPageFocus(sequence.isOpen);

  function edit() {
    const state: WizardNavigationState = {
      chapter,
      returnTo: chapterEditorPath(courseId, chapter.id),
    };
    const task = { step: "3", chapterId: chapter.id, singleChapter: "1" };
    void navigate(wizardTaskPath(courseId, task), { state });
  }

  if (sequence.isOpen) {
    const back = { label: "Back to chapter", onClick: sequence.leave };
    return (
      <CoursePageLayout {...page} title="Change Sequence" back={back} leavesBackKey>
        <QuestionSequence
          questions={exercises.map(editorItemOf)}
          isSaving={sequence.isSaving}
          onBack={sequence.leave}
          onConfirm={sequence.save}
        />
      </CoursePageLayout>
    );
  }

  const section = { chapter, onComments: comments.open };
  return (
    <CoursePageLayout
      {...page}
      rightContent={
        <>
          <Button
            variant="secondary"
            size="sm"
            icon={<Pencil aria-hidden />}
            aria-label={`Edit chapter: ${chapter.title}`}
            onClick={edit}
          >
            Edit Chapter
          </Button>
          <DeleteButton
            label="Delete Chapter"
            aria-label={`Delete chapter: ${chapter.title}`}
            chord={{ ...creatorShortcuts.deleteChapter, allowInEditable: false }}
            isDeleting={deletion.isDeleting}
            onClick={deletion.ask}
          />
        </>
      }
    >
      {deletion.status && (
        <StatusBanner {...deletion.status} onDismiss={() => deletion.setStatus(undefined)} />
      )}
      <ConfirmModal
        {...deletion.confirmation}
        title="Delete Chapter"
        message="Delete this chapter from the course? This cannot be undone."
      />
      <CourseWorkspace {...{ payload, modules, expansion }} activeChapterId={chapter.id}>
        <ChapterOverviewSection {...section} />
        <StudyMaterialsSection {...section} />
        <ExerciseSection {...section} courseId={courseId} exercises={exercises} />
      </CourseWorkspace>
      <ExerciseCommands {...{ courseId, chapter, exercises }} onChangeSequence={sequence.open} />
      <ReviewCommentsPanel {...comments.panel} />
    </CoursePageLayout>
  );
}
