/*
 * Checks an exercise that an author sent and builds its JSON record. The question and the score
 * are checked first, for every kind; then the kind picks one fill function, which adds to the
 * record that exercise_record started. Conceptual questions pass through a common `fields` object,
 * which feeds both the summary at the record's top and data.templateData. A refusal at any step is
 * returned in place of the record, so a half-filled one never leaves.
 */
#include "server/courses/exercise_record.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include "server/api/text.h"
#include "server/storage/secrets.h"

namespace tovali::server {
namespace {

/// Forms hold the score as text; an empty one is worth nothing.
Outcome<double> score_of(const Json& exercise) {
  const Json& given = member(exercise, "score");
  const std::string text =
      given.is_number() ? to_text(given) : trimmed(text_member(exercise, "score"));
  if (text.empty()) return 0.0;
  double score = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), score);
  // from_chars skips no leading spaces, hence the trimming above, and stops at the first character
  // that cannot belong to the number: "5 points" leaves `end` at the space, "2.5" at the string's
  // closing '\0'. It also reads "inf" and "nan", which isfinite turns away.
  if (error != std::errc() || *end != '\0' || !std::isfinite(score) || score < 0) {
    return refuse(Status::bad_request, "The score must be a number that is not negative");
  }
  return score;
}

std::string typed_answer(const Json& exercise) {
  const std::string answer = trimmed(text_member(exercise, "correctAnswer"));
  return answer.empty() ? trimmed(text_member(exercise, "answer")) : answer;
}

Json choices(const Json& exercise, bool allows_several) {
  Json options = Json::array();
  Json correct = Json::array();
  for (const Json& option : list_member(exercise, "options")) {
    const std::string text = text_member(option, "text");
    if (trimmed(text).empty()) continue;
    std::string id = text_member(option, "id");
    // The new id goes into both lists below, so that an option sent without one can still be
    // marked as correct.
    if (id.empty()) id = "option-" + random_hex(6);
    options.push_back({{"id", id}, {"text", text}});
    // Only the JSON value true marks an option; the text "true" does not.
    if (member(option, "isCorrect") == true) correct.push_back(id);
  }
  if (allows_several) return {{"options", options}, {"correct", correct}};
  // With a single choice the first marked option wins: if the second and third are marked, the
  // second's id is taken. The text of correctAnswer counts only when none is marked.
  return {{"options", options},
          {"correct", correct.empty() ? Json(text_member(exercise, "correctAnswer")) : correct[0]}};
}

/// The authors' summary cards read the options and the answer as texts, from the record's top.
void add_summary(const Json& fields, Json& record) {
  // Reading a missing key of a const Json is undefined, so every branch of fill_conceptual has to
  // set "correct".
  const Json& correct = fields["correct"];
  std::string answer = text_member(fields, "answer");
  for (const Json& option : list_member(fields, "options")) {
    record["options"].push_back(option["text"]);
    // Iterating over a single id gives that id.
    if (std::find(correct.begin(), correct.end(), option["id"]) == correct.end()) continue;
    // Texts are joined in the order of the options: with Red, Blue and Green, of which the first
    // and last are correct, the answer is "Red, Green".
    answer += (answer.empty() ? "" : ", ") + text_member(option, "text");
  }
  record["answer"] = answer;
}

Outcome<void> fill_conceptual(const Json& exercise, Json& record) {
  static const std::map<std::string, std::string> templates = {{"mcq_single", "mcq-single"},
                                                               {"mcq_multiple", "mcq-multiple"},
                                                               {"true_false", "true-false"},
                                                               {"short_answer", "text-answer"}};
  const std::string type = text_member(exercise, "type");
  // Tested before anything is written; it also means that templates.at(type) below cannot throw.
  if (!templates.contains(type)) return refuse(Status::bad_request, "Unknown question type");

  Json fields;
  if (type == "short_answer") {
    fields = {{"correct", typed_answer(exercise)}, {"answer", typed_answer(exercise)}};
  } else if (type == "true_false") {
    // The ids are in lower case, so the typed answer is lowered to match: "True" becomes the id
    // "true", and add_summary turns that back into the text "True".
    fields = {
        {"options", {{{"id", "true"}, {"text", "True"}}, {{"id", "false"}, {"text", "False"}}}},
        {"correct", lower_case(typed_answer(exercise))}};
  } else {
    fields = choices(exercise, type == "mcq_multiple");
  }
  // Has to come before `fields` is moved into the record.
  add_summary(fields, record);
  record["data"]["template"] = templates.at(type);
  record["data"]["templateData"] = std::move(fields);
  return {};
}

void fill_action_based(const Json& exercise, Json& record) {
  Json& data = record["data"];
  data["template"] = "system-action";
  data["templateData"]["steps"] = list_member(exercise, "steps");
  copy_members(exercise, data["templateData"], {"validation"});
  // `custom` already holds the notes from exercise_record, so members are added to it and the
  // object is not replaced.
  data["custom"]["isActionBased"] = true;
  copy_members(exercise, data["custom"],
               {"skipValidation", "subQuestion", "workspaceGroupId", "workspaceRootExerciseId"});
  record["systemPreSteps"] = list_member(exercise, "systemPreSteps");
}

Outcome<void> fill_dynamic_answer(const Json& exercise, Json& record) {
  // Refused before the record is touched, since the answer source must name its probe type.
  if (text_member(member(exercise, "answerSource"), "probeType").empty()) {
    return refuse(Status::bad_request, "A dynamic answer needs a probe");
  }
  record["data"]["template"] = "dynamic-answer";
  copy_members(exercise, record["data"]["templateData"], {"answerSource", "compare", "inputKind"});
  return {};
}

}  // namespace

Reply exercise_record(const std::string& kind, const Json& exercise) {
  const std::string question = text_member(exercise, "question");
  // Trimming serves only this test; the record keeps the question as it was sent.
  if (trimmed(question).empty()) return refuse(Status::bad_request, "The question is required");
  const auto score = score_of(exercise);
  if (!score) return refusal_of(score);

  const std::string notes = text_member(exercise, "notes");
  Json record = {{"question", question},
                 {"description", text_member(exercise, "description")},
                 {"notes", notes},
                 {"data", {{"score", *score}, {"custom", {{"notes", notes}}}}}};
  // Starts out as success, which the actionBased branch relies on, as its fill function has
  // nothing to refuse.
  Outcome<void> filled;
  if (kind == "conceptual") {
    filled = fill_conceptual(exercise, record);
  } else if (kind == "actionBased") {
    fill_action_based(exercise, record);
  } else if (kind == "dynamicAnswer") {
    filled = fill_dynamic_answer(exercise, record);
  } else {
    filled = refuse(Status::bad_request, "Unknown exercise type");
  }
  return filled.map([&] { return record; });
}

}  // namespace tovali::server
