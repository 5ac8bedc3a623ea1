/*
 * Checks what an author sends and stores it as rows of course_items, one for each module,
 * sub-module, chapter or exercise. A save builds a record from the sent JSON or refuses it, then
 * hands it to put, which alone inserts and updates. Rows hang together by parent_id: null for a
 * top module, a module's id for a sub-module or chapter, a chapter's id for an exercise. A module
 * holds sub-modules or chapters, not both. A refusal can follow earlier writes of the same
 * request, so a request has to run in one transaction.
 */
#include "server/courses/course_editor.h"

#include "server/api/text.h"
#include "server/courses/exercise_record.h"

namespace tovali::server {
namespace {

/// What modules, sub-modules and chapters have in common.
Reply titled_record(const Json& sent, const char* description_field) {
  const std::string title = text_member(sent, "name");
  // Trimming serves only the check; the title is stored as it was sent.
  if (trimmed(title).empty()) return refuse(Status::bad_request, "A name is required");
  Json record = {{"title", title},
                 {"description", text_member(sent, description_field)},
                 {"data", Json::object()},
                 {"custom", Json::object()}};
  copy_members(sent, record["custom"], {"duration", "goal", "badge", "learningObjectives"});
  return record;
}

Json text_sections(const Json& materials) {
  Json sections = Json::array();
  for (const Json& material : materials) {
    const std::string notes = text_member(material, "notes");
    // Notes of "a\nb" become ["a", "b"]. Empty notes are handled apart, because split would return
    // one empty line for them.
    sections.push_back({{"sectionTitle", text_member(material, "title")},
                        {"content", notes.empty() ? Json::array() : Json(split(notes, '\n'))},
                        {"attachments", list_member(material, "attachments")}});
  }
  return sections;
}

}  // namespace

Reply course_record(const Json& information, Json record) {
  for (const auto& [sent, stored] :
       {std::pair{"courseName", "title"}, {"courseOverview", "description"}}) {
    // A name or overview that was not sent as text leaves the stored one in place, so a PATCH may
    // carry other fields alone.
    if (member(information, sent).is_string()) record[stored] = information[sent];
  }
  // Tested on the merged record: an edit without courseName passes on its stored title, while a
  // new course without one is refused.
  if (trimmed(text_member(record, "title")).empty()) {
    return refuse(Status::bad_request, "The course name is required");
  }
  // The form sends all of these every time, and leaves one out to say that it is empty.
  for (const char* field : {"thumbnailKey", "screenReader", "os"}) {
    record[field] = text_member(information, field);
  }
  record["custom"]["difficultyLevel"] = text_member(information, "difficultyLevel");
  copy_members(information, record, {"language"});
  // emplace adds a member only when it is absent, so a language or description that is already
  // there stays.
  record.emplace("language", "en");
  record.emplace("description", "");
  return record;
}

Outcome<void> CourseEditor::save_module(const std::string& id, const Json& module) {
  // The put below passes a null parent, which would lift a stored sub-module to the top level.
  if (const auto stored = find(item_kind::module, id);
      stored && !stored->at("parent_id").is_null()) {
    return refuse(Status::conflict, "A sub-module is saved with its module");
  }
  return titled_record(module, "goal")
      .and_then([&](const Json& record) { return put(item_kind::module, id, {}, module, record); })
      .and_then([&] { return save_sub_modules(id, list_member(module, "subModules")); });
}

Outcome<void> CourseEditor::save_sub_modules(const std::string& module_id,
                                             const Json& sub_modules) {
  // An empty list passes even when the module has chapters, so such a module can still be saved.
  if (!sub_modules.empty() && holds(module_id, item_kind::chapter)) {
    return refuse(Status::conflict, "A module that has chapters cannot have sub-modules");
  }
  Json kept_ids = Json::array();
  for (const Json& sub_module : sub_modules) {
    const std::string id = text_member(sub_module, "id");
    // save_module has just stored module_id with a null parent, so a module that lists itself is
    // refused here as well. A sub-module of another module passes and moves to this one.
    if (const auto stored = find(item_kind::module, id);
        stored && stored->at("parent_id").is_null()) {
      return refuse(Status::conflict, "A module cannot become a sub-module");
    }
    const auto saved = titled_record(sub_module, "learningObjectives").and_then([&](Json record) {
      record["custom"]["parentModuleId"] = module_id;
      return put(item_kind::module, id, module_id, sub_module, record);
    });
    if (!saved) return saved;
    kept_ids.push_back(id);
  }
  // With s and t stored and only s sent, t is deleted. When no list was sent, kept_ids is empty
  // and all sub-modules of the module go.
  database_.run(
      "DELETE FROM course_items WHERE parent_id = ? AND kind = ? "
      "AND id NOT IN (SELECT value FROM json_each(?))",
      {module_id, item_kind::module, kept_ids});
  return {};
}

Outcome<void> CourseEditor::save_chapter(const std::string& id, const std::string& module_id,
                                         const Json& chapter) {
  // The sub-module in the body wins over the module in the path: a chapter posted under m with
  // "subModuleId": "s" is stored under s.
  std::string parent_id = trimmed(text_member(chapter, "subModuleId"));
  if (parent_id.empty()) parent_id = module_id;
  if (auto parent = find(item_kind::module, parent_id); !parent) return refusal_of(parent);
  if (holds(parent_id, item_kind::module)) {
    return refuse(Status::conflict, "A module that has sub-modules cannot have chapters");
  }
  return titled_record(chapter, "goal").and_then([&](Json record) {
    // Read before put replaces the row, because the videos and the duration may come from the
    // stored record.
    const Json stored = member(find(item_kind::chapter, id).value_or(Json()), "record");
    record["content"] = {
        {"texts", text_sections(list_member(chapter, "materials"))},
        {"videos",
         list_member(chapter.contains("videos") ? chapter : member(stored, "content"), "videos")}};
    record["custom"].update({{"preRequisites", text_member(chapter, "prerequisites")},
                             {"subModuleId", parent_id},
                             {"reviewAndReflections", list_member(chapter, "review")}});
    copy_members(member(stored, "custom"), record["custom"], {"duration"});
    return put(item_kind::chapter, id, parent_id, chapter, record);
  });
}

Outcome<void> CourseEditor::save_exercise(const std::string& id, const std::string& chapter_id,
                                          const std::string& kind, const Json& exercise) {
  return find(item_kind::chapter, chapter_id)
      .and_then([&](const Json&) { return exercise_record(kind, exercise); })
      .and_then([&](const Json& record) {
        return put(item_kind::exercise, id, chapter_id, exercise, record);
      });
}

Reply CourseEditor::find(std::string_view kind, const std::string& id) {
  // An id that exists in another course, or as another kind, counts as not found.
  auto row = database_.row("SELECT * FROM course_items WHERE (id, course_id, kind) = (?, ?, ?)",
                           {id, course_id_, kind});
  if (!row) return refuse(Status::not_found, "This " + std::string(kind) + " was not found");
  return std::move(*row);
}

Outcome<void> CourseEditor::remove(std::string_view kind, const std::string& id) {
  // The delete goes by id alone, so find must first establish that the item has this kind and is
  // in this course.
  return find(kind, id).map(
      [&](const Json&) { database_.run("DELETE FROM course_items WHERE id = ?", {id}); });
}

Outcome<void> CourseEditor::put(std::string_view kind, const std::string& id, const Json& parent_id,
                                const Json& sent, const Json& record) {
  if (id.empty()) return refuse(Status::bad_request, "The " + std::string(kind) + " needs an id");
  const auto position = integer_member(sent, "orderIndex");
  // max(position) yields one row even without siblings, so a first item gets 0, and one after
  // positions 0 and 1 gets 2. IS is needed for the parent because top modules have null there,
  // which = never matches.
  const auto stored = database_.row(
      "INSERT INTO course_items SELECT ?1, ?2, ?3, ?4, coalesce(?5, max(position) + 1, 0), ?6 "
      "FROM course_items WHERE course_id = ?2 AND parent_id IS ?3 "
      "ON CONFLICT DO UPDATE SET parent_id = ?3, position = coalesce(?5, position), record = ?6 "
      "WHERE (course_id, kind) = (?2, ?4) RETURNING id",
      {id, course_id_, parent_id, kind, position ? Json(*position) : Json(), record});
  // The WHERE of the update skips a row of another course or kind; RETURNING then yields nothing,
  // and the foreign item stays as it was.
  if (!stored) return refuse(Status::conflict, "This id belongs to something else");
  return {};
}

// The query does not look at the course, so callers first make sure that the parent belongs to it:
// save_chapter through find, save_module through put.
bool CourseEditor::holds(const std::string& parent_id, std::string_view kind) {
  return database_
      .row("SELECT 1 FROM course_items WHERE parent_id = ? AND kind = ? LIMIT 1", {parent_id, kind})
      .has_value();
}

}  // namespace tovali::server
