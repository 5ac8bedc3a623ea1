#pragma once

#include "server/api/router.h"
#include "server/courses/course_library.h"

namespace tovali::server {

/// Drafts, their submission and their approval.
void add_review_routes(Router& router, const CourseLibrary& library);
/// Course listings and single courses. Add these last: "/course/:course" matches any name.
void add_catalog_routes(Router& router, const CourseLibrary& library);
/// Creating and changing courses, modules, chapters and exercises.
void add_authoring_routes(Router& router, const CourseLibrary& library);

}  // namespace tovali::server
