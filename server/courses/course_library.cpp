/*
 * Reads the stored courses, decides who may see or change them, and builds the JSON that clients
 * receive. readable and owned both start from find and add their own access check, passing on its
 * refusal when there is no such course. payload loads the items of a course in one query, groups
 * their ids by parent, and then shapes each row into a module, chapter or exercise, with media
 * keys turned into addresses.
 */
#include "server/courses/course_library.h"

#include <fmt/format.h>

#include <map>

#include "server/courses/course_editor.h"

namespace tovali::server {
namespace {

// Ends in a blank so that callers can append a clause. The inner join leaves out a course whose
// owner has no row in users.
const std::string select_courses =
    "SELECT courses.*, users.name AS owner_name FROM courses JOIN users ON users.id = owner_id ";

auto not_yours() { return refuse(Status::forbidden, "This course belongs to another creator"); }

std::string size_label(std::int64_t bytes) {
  const double kilobytes = static_cast<double>(bytes) / 1024;
  // 1000 gives "1000 B", 1536 gives "1.5 KB" and 1048576 gives "1.0 MB", which is the largest
  // unit.
  if (kilobytes < 1) return fmt::format("{} B", bytes);
  return kilobytes < 1024 ? fmt::format("{:.1f} KB", kilobytes)
                          : fmt::format("{:.1f} MB", kilobytes / 1024);
}

/// Learners read a section's `attachments`; the authors' pages show the same as `files`.
Json file_of(const Json& attachment, const MediaStore& media) {
  const auto first_of = [&](const char* preferred, const char* other) {
    const std::string text = text_member(attachment, preferred);
    return text.empty() ? text_member(attachment, other) : text;
  };
  Json file = {{"type", first_of("mimeType", "type")},
               {"name", first_of("fileName", "url")},
               {"url", media.address_of(first_of("mediaKey", "url"))}};
  if (const auto bytes = integer_member(attachment, "sizeBytes")) file["size"] = size_label(*bytes);
  return file;
}

void resolve_media(Json& content, const MediaStore& media) {
  // Indexing adds a null member when "texts" or "videos" is absent. The loop then does nothing,
  // and payload's test for empty content still holds.
  for (Json& section : content["texts"]) {
    Json files = Json::array();
    for (const Json& attachment : section["attachments"])
      files.push_back(file_of(attachment, media));
    section["files"] = std::move(files);
  }
  for (Json& video : content["videos"]) {
    for (const char* field : {"url", "thumbnail"}) {
      if (member(video, field).is_string()) video[field] = media.address_of(video[field]);
    }
  }
}

Json course_part(const Json& course, const MediaStore& media) {
  Json part = course["record"];
  part.update({{"id", course["id"]},
               {"data", Json::object()},
               {"thumbnailUrl", media.address_of(part["thumbnailKey"])},
               {"publishStatus", course["status"]},
               {"createdBy", course["owner_id"]},
               {"createdByName", course["owner_name"]},
               {"createdAt", course["created_at"]}});
  // Fields that were left empty are dropped, so clients find no member instead of an empty text.
  for (const char* optional : {"thumbnailUrl", "screenReader", "os"}) {
    if (part[optional] == "") part.erase(optional);
  }
  // Erased only now, because thumbnailUrl above is made from it.
  part.erase("thumbnailKey");
  return part;
}

}  // namespace

bool is_public(const Json& course) {
  const std::string status = course["status"];
  return status == course_status::reviewed || status == course_status::published;
}

bool manages(const Caller& caller, const Json& course) {
  return course["owner_id"] == caller.user_id ||
         (caller.may_review() && !course["review_id"].is_null());
}

std::vector<Json> CourseLibrary::all() const {
  return database.rows(select_courses + "ORDER BY courses.rowid");
}

Reply CourseLibrary::find(const std::string& id) const {
  auto course = database.row(select_courses + "WHERE courses.id = ?", {id});
  if (!course) return refuse(Status::not_found, "This course was not found");
  return std::move(*course);
}

Reply CourseLibrary::readable(const Call& call) const {
  auto course = find(call.parameter("course"));
  // Without a course the refusal from find is returned as it is, so an unknown id gives not found
  // rather than forbidden.
  if (course && !is_public(*course) && !manages(call.caller, *course)) return not_yours();
  return course;
}

Reply CourseLibrary::owned(const Call& call) const {
  auto course = find(call.parameter("course"));
  // Stricter than manages: a reviewer may read a submitted course but not change it.
  if (course && course->at("owner_id") != call.caller.user_id) return not_yours();
  return course;
}

Json CourseLibrary::payload(const Json& course) const {
  // This order carries through to the lists of ids and of records below; items with equal
  // positions follow their rowid.
  auto items = database.rows(
      "SELECT * FROM course_items WHERE course_id = ? ORDER BY position, rowid", {course["id"]});
  // Keyed by parent and kind: a module m with sub-module s gives {null, "module"} -> [m] and {m,
  // "module"} -> [s]. It is filled before the loop below, since a parent needs its children's ids
  // whatever the row order.
  std::map<std::pair<Json, std::string>, std::vector<std::string>> children;
  for (const Json& item : items) children[{item["parent_id"], item["kind"]}].push_back(item["id"]);
  const auto ids_in = [&](const Json& parent_id, std::string_view kind) {
    // Indexing creates an empty list for a parent without children, so a chapter without exercises
    // still gets an empty exerciseIds.
    return children[{parent_id, std::string(kind)}];
  };

  std::vector<Json> modules, chapters, exercises;
  for (Json& item : items) {
    // Only the record is moved out; id, kind and position are still read from the item afterwards.
    Json record = std::move(item["record"]);
    const Json& id = record["id"] = item["id"];
    if (item["kind"] == item_kind::exercise) {
      // Exercises keep their custom members inside data, unlike modules and chapters, which have
      // them at the top.
      record["data"]["custom"]["orderIndex"] = item["position"];
      exercises.push_back(std::move(record));
      continue;
    }
    record["custom"]["orderIndex"] = item["position"];
    if (item["kind"] == item_kind::chapter) {
      record["exerciseIds"] = ids_in(id, item_kind::exercise);
      Json& content = record["content"];
      resolve_media(content, media);
      // Learners go straight to the questions of a chapter without content.
      if (content["texts"].empty() && content["videos"].empty()) record.erase("content");
      chapters.push_back(std::move(record));
      continue;
    }
    // Clients refuse a module that has both lists, even when one of them is empty.
    if (const auto sub_modules = ids_in(id, item_kind::module); !sub_modules.empty()) {
      record["submoduleIds"] = sub_modules;
    } else {
      record["chapterIds"] = ids_in(id, item_kind::chapter);
    }
    modules.push_back(std::move(record));
  }

  // A null parent marks the top level.
  const auto top_modules = ids_in(nullptr, item_kind::module);
  Json part = course_part(course, media);
  // modules holds both levels, so one module with one sub-module gives 2 - 1 = 1 for
  // totalSubmodules.
  part.update({{"moduleIds", top_modules},
               {"totalModules", top_modules.size()},
               {"totalSubmodules", modules.size() - top_modules.size()},
               {"totalChapters", chapters.size()},
               {"totalExercises", exercises.size()}});
  return {{"course", part}, {"modules", modules}, {"chapters", chapters}, {"exercises", exercises}};
}

}  // namespace tovali::server
