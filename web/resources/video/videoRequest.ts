import type { LearningEvent } from "@/data/learning-events/learningEvent";

/** What the video dialog is asked to play; it plays audio too. */
export interface VideoRequest {
  url: string;
  autoPlay: boolean;
  /** Recorded, with the time played, when the playback ends. */
  learningEvent?: LearningEvent;
}
