/*
 * Turns an author's requests into changes to a course and its modules, chapters and exercises. The
 * item routes share one wrapper, which checks that the caller owns the course, then that the items
 * named in the path exist, then runs the edit and last raises the course's lock_version; the first
 * refusal skips the rest. The two course routes write the course row themselves and answer with
 * the course, while an item edit answers with a plain success.
 */
#include "server/courses/course_editor.h"
#include "server/courses/routes.h"
#include "server/storage/secrets.h"

namespace tovali::server {
namespace {

using Edit = std::function<Outcome<void>(CourseEditor&, const Call&)>;

/// Each module, chapter and exercise that the path names must be in the course.
Outcome<void> check_path(CourseEditor& editor, const Call& call) {
  for (const auto kind : {item_kind::module, item_kind::chapter, item_kind::exercise}) {
    const auto named = call.parameters.find(std::string(kind));
    if (named == call.parameters.end()) continue;
    if (auto item = editor.find(kind, named->second); !item) return refusal_of(item);
  }
  return {};
}

Outcome<void> create_chapter(CourseEditor& editor, const Call& call) {
  const std::string chapter_id = text_member(call.body, "id");
  auto saved = editor.save_chapter(chapter_id, call.parameter("module"), call.body);
  for (const char* kind : {"conceptual", "actionBased"}) {
    for (const Json& exercise : list_member(member(call.body, "exercises"), kind)) {
      // Tested before each exercise, so a refusal of the chapter or of an earlier exercise ends
      // the loop and becomes the answer. The chapter goes first because save_exercise looks it up.
      if (!saved) return saved;
      saved = editor.save_exercise(text_member(exercise, "id"), chapter_id, kind, exercise);
    }
  }
  return saved;
}

Outcome<void> save_exercise(CourseEditor& editor, const Call& call) {
  // The exercise sits under a member named after its type, as in {"exerciseType": "conceptual",
  // "conceptual": {...}}.
  const std::string kind = text_member(call.body, "exerciseType");
  const Json& exercise = member(call.body, kind);
  const std::string id = call.parameter("exercise");
  // The POST pattern names no exercise, so the id comes from the body; on a PATCH the path's id
  // wins.
  return editor.save_exercise(id.empty() ? text_member(exercise, "id") : id,
                              call.parameter("chapter"), kind, exercise);
}

Edit removal_of(std::string_view kind) {
  // A route's parameter has the same name as the kind, so one lambda serves all three. The view is
  // kept by value and points at an item_kind constant, which lives as long as the program.
  return [kind](CourseEditor& editor, const Call& call) {
    return editor.remove(kind, call.parameter(std::string(kind)));
  };
}

/// Creates the course or changes its information, and answers with the course.
Reply save_course(const CourseLibrary& library, const Call& call, const std::string& id,
                  const Json& stored) {
  return course_record(call.body, stored).map([&](Json record) -> Json {
    record["thumbnailKey"] = library.media.key_of(record["thumbnailKey"]);
    // A new id is inserted as the caller's draft. For a stored id only the record and lock_version
    // change, so owner and status survive an edit.
    library.database.run(
        "INSERT INTO courses (id, owner_id, status, record) VALUES (?1, ?2, ?3, ?4) "
        "ON CONFLICT DO UPDATE SET record = ?4, lock_version = lock_version + 1",
        {id, call.caller.user_id, course_status::draft, record});
    // Read back through find, because the payload needs owner_name, which comes from the join with
    // users.
    return library.payload(*library.find(id))["course"];
  });
}

}  // namespace

void add_authoring_routes(Router& router, const CourseLibrary& library) {
  router.add("POST", "/course", Access::author, [&](const Call& call) {
    return save_course(library, call, random_hex(12), Json::object());
  });
  router.add("PATCH", "/course/:course", Access::author, [&](const Call& call) {
    return library.owned(call).and_then([&](const Json& course) {
      return save_course(library, call, course["id"], course["record"]);
    });
  });

  const auto add = [&](const char* method, const std::string& path, Edit edit) {
    // The handler stays in the router after this function returns, so edit is copied into it,
    // while library is held by reference and must outlive the router.
    router.add(method, path, Access::author, [&library, edit](const Call& call) {
      CourseEditor editor(library.database, call.parameter("course"));
      return library.owned(call)
          .and_then([&](const Json&) { return check_path(editor, call); })
          .and_then([&] { return edit(editor, call); })
          .map([&] {
            // A reviewer who read the course before this edit now holds an old version number, and
            // the approval is refused.
            library.database.run("UPDATE courses SET lock_version = lock_version + 1 WHERE id = ?",
                                 {call.parameter("course")});
            return success();
          });
    });
  };

  const std::string modules = "/course/:course/module";
  add("POST", modules, [](CourseEditor& editor, const Call& call) {
    return editor.save_module(text_member(call.body, "id"), call.body);
  });
  add("PATCH", modules + "/:module", [](CourseEditor& editor, const Call& call) {
    return editor.save_module(call.parameter("module"), call.body);
  });
  add("DELETE", modules + "/:module", removal_of(item_kind::module));

  const std::string chapters = modules + "/:module/chapter";
  add("POST", chapters, create_chapter);
  add("PATCH", chapters + "/:chapter", [](CourseEditor& editor, const Call& call) {
    return editor.save_chapter(call.parameter("chapter"), call.parameter("module"), call.body);
  });
  add("DELETE", chapters + "/:chapter", removal_of(item_kind::chapter));

  const std::string exercises = chapters + "/:chapter/exercise";
  add("POST", exercises, save_exercise);
  add("PATCH", exercises + "/:exercise", save_exercise);
  add("DELETE", exercises + "/:exercise", removal_of(item_kind::exercise));
}

}  // namespace tovali::server
