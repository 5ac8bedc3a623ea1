#pragma once

#include <optional>
#include <string>

#include "server/api/reply.h"
#include "server/storage/database.h"

namespace tovali::server {

namespace item_kind {
inline constexpr std::string_view module = "module";
inline constexpr std::string_view chapter = "chapter";
inline constexpr std::string_view exercise = "exercise";
}  // namespace item_kind

/// Lays the course information that an author sent over the course's stored record.
Reply course_record(const Json& information, Json record = Json::object());

/// Changes the modules, chapters and exercises of one course. Saving an id again replaces that
/// item, so a repeated request does no harm.
class CourseEditor {
 public:
  CourseEditor(Database& database, std::string course_id)
      : database_(database), course_id_(std::move(course_id)) {}

  /// Sub-modules that `module` does not list are removed, with everything in them.
  Outcome<void> save_module(const std::string& id, const Json& module);
  /// The chapter's videos stay unless it names some, and its exercises always do.
  Outcome<void> save_chapter(const std::string& id, const std::string& module_id,
                             const Json& chapter);
  Outcome<void> save_exercise(const std::string& id, const std::string& chapter_id,
                              const std::string& kind, const Json& exercise);

  /// The item's row, when it is of that kind and in this course.
  Reply find(std::string_view kind, const std::string& id);
  Outcome<void> remove(std::string_view kind, const std::string& id);

 private:
  Outcome<void> save_sub_modules(const std::string& module_id, const Json& sub_modules);
  /// Without an `orderIndex` in `sent` an item keeps its place, and a new one goes last.
  Outcome<void> put(std::string_view kind, const std::string& id, const Json& parent_id,
                    const Json& sent, const Json& record);
  bool holds(const std::string& parent_id, std::string_view kind);

  Database& database_;
  std::string course_id_;
};

}  // namespace tovali::server
