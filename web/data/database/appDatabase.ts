import { Dexie, type Table } from "dexie";
import type { AttemptHistoryEntry } from "@/data/records/attempt";
import type { ChapterRecord, CourseRecord, ModuleRecord } from "@/data/records/course";
import type { ExerciseRecord } from "@/data/records/exercise";
import type { ChapterLearnSession } from "@/data/records/learnDraft";
import type { LearningMode } from "@/data/records/learningMode";
import type { ProgressAction, ProgressActionType, ProgressStats } from "@/data/records/progress";
import type { UserId, UserRecord } from "@/data/records/user";
import type { MetaRecord } from "./metaRecord";
import { backfillOrderIndex, migrateProgressToModes } from "./upgrades";

export type ActionKey = [id: string, type: ProgressActionType, mode: LearningMode];
export type StatsKey = [courseId: string, userId: UserId, mode: LearningMode];
export type LearnSessionKey = [userId: UserId, courseId: string, chapterId: string];

class TovaliDatabase extends Dexie {
  declare courses: Table<CourseRecord, string>;
  declare modules: Table<ModuleRecord, string>;
  declare chapters: Table<ChapterRecord, string>;
  declare exercises: Table<ExerciseRecord, string>;
  declare user: Table<UserRecord, UserId>;
  declare chapterLearnSessions: Table<ChapterLearnSession, LearnSessionKey>;
  declare userProgressStatsByMode: Table<ProgressStats, StatsKey>;
  /** Write it only through `actionRows`, which keeps a copy in memory and accounts apart. */
  declare userProgressActionsByMode: Table<ProgressAction, ActionKey>;
  declare attemptHistory: Table<AttemptHistoryEntry, string>;
  declare meta: Table<MetaRecord, string>;

  constructor() {
    super("TovaliDatabase");
    this.version(1).stores({
      courses: "&id, *moduleIds",
      modules: "&id, *submoduleIds, *chapterIds",
      chapters: "&id, *exerciseIds",
      exercises: "&id",
      user: "&id, syncStatus, isSessionActive",
      userProgressStats: "&[courseId+userId], syncStatus",
      userProgressActions: "&[id+type], [courseId+userId], [courseId+userId+type], syncStatus",
      meta: "&key",
    });
    this.version(2).stores({}).upgrade(backfillOrderIndex);
    this.version(3).stores({
      chapterLearnSessions: "&[userId+courseId+chapterId], syncStatus, [courseId+userId]",
    });
    this.version(4)
      .stores({
        userProgressStatsByMode: "&[courseId+userId+mode], syncStatus",
        userProgressActionsByMode:
          "&[id+type+mode], [courseId+userId+mode], [courseId+userId+type+mode], syncStatus",
      })
      .upgrade(migrateProgressToModes);
    this.version(5).stores({
      attemptHistory:
        "&attemptId, userId, [userId+courseId], [userId+courseId+chapterId+mode], [userId+syncStatus], completedAt, updatedAt",
    });
  }

  /** One read-write transaction over the course content and the bookkeeping. */
  changeContent<Result>(change: () => Promise<Result>): Promise<Result> {
    const tables = [this.courses, this.modules, this.chapters, this.exercises, this.meta];
    return this.transaction("rw", tables, change);
  }

  /** One read-write transaction over everything that belongs to a learner. */
  changeLearnerData<Result>(change: () => Promise<Result>): Promise<Result> {
    const tables = [
      this.user,
      this.userProgressActionsByMode,
      this.userProgressStatsByMode,
      this.chapterLearnSessions,
      this.attemptHistory,
      this.meta,
    ];
    return this.transaction("rw", tables, change);
  }
}

export const appDatabase = new TovaliDatabase();
