import type { Table } from "dexie";
import { pruneAttemptHistoryGroup } from "@/data/attempts/attemptRows";
import { appDatabase, type LearnSessionKey, type StatsKey } from "@/data/database/appDatabase";
import { learnSessionKey } from "@/data/drafts/learnSessionRows";
import { actionKey, putProgressActions } from "@/data/progress/actionRows";
import { statsKey } from "@/data/progress/progressStats";
import { wasEverScored } from "@/data/progress/totals";
import type { ChapterLearnSession } from "@/data/records/learnDraft";
import type { ProgressStats } from "@/data/records/progress";
import { AWAITING_UPLOAD, type SyncStatus } from "@/data/records/syncStatus";
import type { UserId } from "@/data/records/user";

interface OutboxRules<Row, Key> {
  keyOf(row: Row): Key;
  awaitingUpload(userId: UserId): Promise<Row[]>;
  write?(rows: Row[]): Promise<unknown>;
}

/** The rows of one table that the server has yet to accept. */
export class Outbox<Row extends { syncStatus?: SyncStatus }, Key> {
  #acceptedUploads = 0;

  constructor(
    private readonly table: Table<Row, Key>,
    private readonly rules: OutboxRules<Row, Key>,
  ) {}

  rowsOf(userId: UserId): Promise<Row[]> {
    return this.rules.awaitingUpload(userId);
  }

  /** Sets the status of the rows that are still as they were sent; a changed row goes again. */
  settle(sent: Row[], syncStatus: "synced" | "failed", write = this.rules.write): Promise<void> {
    return appDatabase.changeLearnerData(async () => {
      if (syncStatus === "synced") this.#acceptedUploads += 1;
      const stored = await this.table.bulkGet(sent.map(this.rules.keyOf));
      const settled = sent
        .filter((row, index) => JSON.stringify(row) === JSON.stringify(stored[index]))
        .map((row) => ({ ...row, syncStatus }));
      await (write ? write(settled) : this.table.bulkPut(settled));
    });
  }

  /**
   * Call it before a pull. The result tells whether the server has accepted rows since, which the
   * pull's answer may lack although they are no longer marked as pending.
   */
  watchForUploads(): () => boolean {
    const before = this.#acceptedUploads;
    return () => this.#acceptedUploads !== before;
  }
}

function ownedAndAwaitingUpload<Row extends { userId: UserId }, Key>(table: Table<Row, Key>) {
  return async (userId: UserId) => {
    const lists = await Promise.all(
      AWAITING_UPLOAD.map((status) => table.where("syncStatus").equals(status).toArray()),
    );
    return lists.flat().filter((row) => row.userId === userId);
  };
}

const {
  userProgressActionsByMode: actions,
  userProgressStatsByMode: stats,
  chapterLearnSessions: learnSessions,
  attemptHistory: attempts,
  user: users,
} = appDatabase;

export const actionOutbox = new Outbox(actions, {
  keyOf: actionKey,
  awaitingUpload: ownedAndAwaitingUpload(actions),
  write: putProgressActions,
});

export const statsOutbox = new Outbox<ProgressStats, StatsKey>(stats, {
  keyOf: statsKey,
  awaitingUpload: async (userId) =>
    (await ownedAndAwaitingUpload(stats)(userId)).filter(wasEverScored),
});

export const learnSessionOutbox = new Outbox<ChapterLearnSession, LearnSessionKey>(learnSessions, {
  keyOf: learnSessionKey,
  awaitingUpload: ownedAndAwaitingUpload(learnSessions),
});

export const attemptOutbox = new Outbox(attempts, {
  keyOf: (attempt) => attempt.attemptId,
  awaitingUpload: (userId) =>
    attempts
      .where("[userId+syncStatus]")
      .anyOf(AWAITING_UPLOAD.map((status) => [userId, status]))
      .toArray(),
  async write(settled) {
    await attempts.bulkPut(settled);
    for (const attempt of settled) await pruneAttemptHistoryGroup(attempt);
  },
});

export const userOutbox = new Outbox(users, {
  keyOf: (user) => user.id,
  awaitingUpload: (userId) =>
    users
      .where("syncStatus")
      .anyOf(AWAITING_UPLOAD)
      .filter((user) => user.id === userId)
      .toArray(),
});
