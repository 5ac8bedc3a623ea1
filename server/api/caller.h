/*
 * Names the roles and derives from a caller's role what the caller may do.
 */
#pragma once

#include <string>
#include <string_view>

namespace tovali::server {

namespace role {
inline constexpr std::string_view learner = "learner";
inline constexpr std::string_view creator = "course_creator";
inline constexpr std::string_view reviewer = "course_reviewer";
inline constexpr std::string_view admin = "content_admin";
}  // namespace role

/// Whose bearer token came with a request.
struct Caller {
  std::string user_id;
  std::string session_id;
  std::string role;

  // Before `::` the name `role` finds the namespace, since that lookup passes over data members.
  bool may_review() const { return role == role::reviewer || role == role::admin; }
  bool may_author() const { return role == role::creator || may_review(); }
};

}  // namespace tovali::server
