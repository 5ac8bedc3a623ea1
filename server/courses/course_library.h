#pragma once

#include <string>

#include "server/api/router.h"
#include "server/media/media_store.h"
#include "server/storage/database.h"

namespace tovali::server {

namespace course_status {
inline constexpr std::string_view draft = "draft";
inline constexpr std::string_view submitted = "submitted";
/// Releasing a course is outside the application, so here a reviewed one is public.
inline constexpr std::string_view reviewed = "ready_to_publish";
inline constexpr std::string_view published = "published";
}  // namespace course_status

/// The stored courses, and who may see and change them. A course is its row, with `owner_name`.
struct CourseLibrary {
  Database& database;
  const MediaStore& media;

  std::vector<Json> all() const;
  Reply find(const std::string& id) const;
  /// The course of the call's "course" parameter, if the caller manages it or it is public.
  Reply readable(const Call& call) const;
  /// Likewise, if the caller wrote it.
  Reply owned(const Call& call) const;

  /// {course, modules, chapters, exercises}, as learners and authors read it.
  Json payload(const Json& course) const;
};

bool is_public(const Json& course);
/// Authors manage their own courses; reviewers also those that have been submitted.
bool manages(const Caller& caller, const Json& course);

}  // namespace tovali::server
