/*
 * Loads sample courses from a folder tree into the database. Each entry below "courses" is one
 * course: its course.json gives the row and the modules, and each file in its "chapters" folder
 * gives a chapter with its exercises. The parts are saved from the outside in, and the first
 * refusal stops the rest and is returned with the name of its file.
 */
#include "server/courses/sample_courses.h"

#include <fstream>
#include <set>
#include <sstream>

#include "server/courses/course_editor.h"
#include "server/courses/course_library.h"

namespace tovali::server {
namespace {

namespace fs = std::filesystem;

// A directory is listed in no fixed order, so the set sorts the paths and each run loads them
// alike. They sort as text: "10.json" comes before "2.json". With the error code, a missing folder
// gives an empty set where it would otherwise throw.
std::set<fs::path> entries_by_name(const fs::path& folder) {
  std::error_code none_when_missing;
  return {fs::directory_iterator(folder, none_when_missing), fs::directory_iterator()};
}

/// Hands the file's content to `add`, and names the file in a refusal.
Outcome<void> load(const fs::path& file, const auto& add) {
  std::ostringstream text;
  // A file that cannot be opened leaves the text empty, which is refused below as not being JSON.
  text << std::ifstream(file).rdbuf();
  const auto content = parse_json(text.str());
  const Outcome<void> added = content ? add(*content) : refuse(Status::bad_request, "Not JSON");
  if (added) return {};
  return refuse(added.error().status, file.string() + ": " + added.error().message);
}

Outcome<void> add_chapter(CourseEditor& editor, const Json& chapter) {
  const std::string id = text_member(chapter, "id");
  auto saved = editor.save_chapter(id, {}, chapter);
  for (const Json& exercise : list_member(chapter, "exercises")) {
    if (!saved) break;
    saved = editor.save_exercise(text_member(exercise, "id"), id, text_member(exercise, "kind"),
                                 exercise);
  }
  return saved;
}

Outcome<void> add_course(Database& database, const fs::path& folder, const std::string& owner_id) {
  // The folder's name is the course's id.
  const std::string id = folder.filename();
  CourseEditor editor(database, id);
  auto saved = load(folder / "course.json", [&](const Json& course) {
    auto stored = course_record(course).map([&](Json record) {
      copy_members(course, record["custom"], {"duration"});
      // Runs only if course_record accepted the course. The row is published at once, without a
      // draft or review, and precedes the modules.
      database.run("INSERT INTO courses (id, owner_id, status, record) VALUES (?, ?, ?, ?)",
                   {id, owner_id, course_status::published, record});
    });
    for (const Json& module : list_member(course, "modules")) {
      if (stored) stored = editor.save_module(text_member(module, "id"), module);
    }
    return stored;
  });
  for (const fs::path& file : entries_by_name(folder / "chapters")) {
    if (saved)
      saved = load(file, [&](const Json& chapter) { return add_chapter(editor, chapter); });
  }
  return saved;
}

}  // namespace

Outcome<void> add_sample_courses(Database& database, const fs::path& folder,
                                 const std::string& owner_id) {
  for (const fs::path& course : entries_by_name(folder / "courses")) {
    if (auto added = add_course(database, course, owner_id); !added) return added;
  }
  return {};
}

}  // namespace tovali::server
