export type LearningEventKind =
  | "course_open"
  | "course_search"
  | "course_filter"
  | "chapter_view"
  | "material_view"
  | "chapter_summary_view"
  | "document_open"
  | "audio_play"
  | "video_play"
  | "exercise_attempt"
  | "spelling_attempt"
  | "exercise_note_view"
  | "exercise_environment_file_open"
  | "exercise_reference_file_open"
  | "exercise_target_file_open"
  | "results_view"
  | "attempt_history_view"
  | "help_view"
  | "help_download"
  | "shortcuts_view"
  | "profile_settings_view";

/** A record of something that a learner looked at or opened. */
export interface LearningEvent {
  kind: LearningEventKind;
  courseId?: string;
  chapterId?: string;
  itemId?: string;
  /** How long a recording actually played. */
  durationMs?: number;
  /** Now, when absent. */
  occurredAt?: Date;
}
