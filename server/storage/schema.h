/*
 * Holds the SQL that `Database` executes whenever it opens a file: connection settings first, then
 * tables, a trigger and indexes. Each CREATE is skipped when its object exists, so stored rows
 * survive a restart. For the same reason, a column edited here does not reach a database that
 * already has the table. The type name JSON matters to the reading code, which parses columns
 * declared with exactly that word.
 */
#pragma once

namespace tovali::server {

// SQLite keeps the foreign key setting per connection, so it has to be set at every opening. The
// trigger updates the table it watches, and relies on recursive triggers being off, as they are by
// default. UNIQUE lets many rows hold NULL, so several users may lack an email or a phone.
// Deleting a course item takes its descendants along, but a user or course that other rows refer
// to cannot be deleted before them.
inline constexpr const char* schema = R"sql(
PRAGMA journal_mode = WAL;
PRAGMA synchronous = NORMAL;
PRAGMA foreign_keys = ON;

CREATE TABLE IF NOT EXISTS users (
  id TEXT PRIMARY KEY,
  name TEXT NOT NULL,
  email TEXT UNIQUE,
  phone TEXT UNIQUE,
  email_verified INTEGER NOT NULL DEFAULT 0,
  phone_verified INTEGER NOT NULL DEFAULT 0,
  password_hash TEXT NOT NULL,
  role TEXT NOT NULL,
  custom_props JSON NOT NULL,
  updated_at TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%fZ'))
);
CREATE TRIGGER IF NOT EXISTS user_changed AFTER UPDATE ON users BEGIN
  UPDATE users SET updated_at = strftime('%Y-%m-%dT%H:%M:%fZ') WHERE id = NEW.id;
END;

CREATE TABLE IF NOT EXISTS sessions (
  id TEXT PRIMARY KEY,
  token_hash TEXT NOT NULL UNIQUE,
  user_id TEXT NOT NULL REFERENCES users
);

-- One row for each course and mode. The version grows with every upload of actions or stats.
CREATE TABLE IF NOT EXISTS progress (
  user_id TEXT NOT NULL REFERENCES users,
  course_id TEXT NOT NULL,
  mode TEXT NOT NULL,
  version INTEGER NOT NULL,
  reset_at TEXT NOT NULL DEFAULT '',
  stats JSON,
  PRIMARY KEY (user_id, course_id, mode)
);

CREATE TABLE IF NOT EXISTS actions (
  user_id TEXT NOT NULL REFERENCES users,
  course_id TEXT NOT NULL,
  mode TEXT NOT NULL,
  item_id TEXT NOT NULL,
  type TEXT NOT NULL,
  happened_at TEXT NOT NULL,
  action JSON NOT NULL,
  PRIMARY KEY (user_id, course_id, mode, item_id, type)
);

-- A cleared session keeps its row without a draft, so that its version never starts again.
CREATE TABLE IF NOT EXISTS learn_sessions (
  user_id TEXT NOT NULL REFERENCES users,
  course_id TEXT NOT NULL,
  chapter_id TEXT NOT NULL,
  version INTEGER NOT NULL,
  draft JSON,
  PRIMARY KEY (user_id, course_id, chapter_id)
);

CREATE TABLE IF NOT EXISTS attempts (
  sequence INTEGER PRIMARY KEY AUTOINCREMENT,
  user_id TEXT NOT NULL REFERENCES users,
  attempt_id TEXT NOT NULL,
  attempt JSON NOT NULL,
  UNIQUE (user_id, attempt_id)
);

CREATE TABLE IF NOT EXISTS learning_events (
  user_id TEXT NOT NULL REFERENCES users,
  event_id TEXT NOT NULL,
  event JSON NOT NULL,
  PRIMARY KEY (user_id, event_id)
);

CREATE TABLE IF NOT EXISTS courses (
  id TEXT PRIMARY KEY,
  owner_id TEXT NOT NULL REFERENCES users,
  status TEXT NOT NULL,
  record JSON NOT NULL,
  draft_id TEXT,
  review_id TEXT,
  lock_version INTEGER NOT NULL DEFAULT 1,
  created_at TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%fZ'))
);

-- Modules, chapters and exercises. Clients keep them by id alone, so ids are unique over all courses.
CREATE TABLE IF NOT EXISTS course_items (
  id TEXT PRIMARY KEY,
  course_id TEXT NOT NULL REFERENCES courses,
  parent_id TEXT REFERENCES course_items ON DELETE CASCADE,
  kind TEXT NOT NULL,
  position INTEGER NOT NULL,
  record JSON NOT NULL
);
CREATE INDEX IF NOT EXISTS course_items_by_course ON course_items (course_id);
CREATE INDEX IF NOT EXISTS course_items_by_parent ON course_items (parent_id);
)sql";

}  // namespace tovali::server
