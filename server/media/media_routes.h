/*
 * Checks who may upload which type of file, and leaves keys, upload tickets and the search for
 * files to the MediaStore.
 */
#pragma once

#include "server/api/router.h"
#include "server/media/media_store.h"

namespace tovali::server {

/// Hands out the addresses at which files are uploaded and read.
inline void add_media_routes(Router& router, MediaStore& media) {
  router.add("POST", "/course/presigned-url", Access::signed_in, [&](const Call& call) -> Reply {
    const std::string type = text_member(call.body, "uploadType");
    // An unknown type needs an author too; presign then refuses it.
    const Access needed = type == "profile-pic" ? Access::signed_in : Access::author;
    return check_access(needed, call.caller).and_then([&] {
      return media.presign(type, text_member(call.body, "fileName"));
    });
  });

  router.add("GET", "/course/media-url/*key", Access::signed_in, [&](const Call& call) {
    const std::string key = call.parameter("key");
    // The lookup comes first, so an address is given only for a file that exists.
    return media.find(key).map([&](const auto&) { return Json{{"url", media.address_of(key)}}; });
  });
}

}  // namespace tovali::server
