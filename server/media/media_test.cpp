/*
 * These tests cover uploads through one-time addresses and the transcription of recordings. The
 * first asks for an address over the API, then calls the media store directly with wrong and right
 * keys and signatures. The second changes the recogniser setting and restarts the service to see
 * the different outcomes.
 */
#include "server/api/text.h"
#include "server/testing/service_fixture.h"

namespace tovali::server {
namespace {

using MediaTest = ServiceTest;

TEST_F(MediaTest, AnUploadAddressWorksOnceAndKeysStayInTheirFolder) {
  const std::string token = sign_in("learner");
  Json request = {{"fileName", "../../me.png"}, {"uploadType", "profile-pic"}};
  const Json ticket = answer(token, "POST /course/presigned-url", request);
  const std::string key = ticket["key"];
  // The signature is what follows the last '=' of the upload address.
  const std::string signature = split(text_member(ticket, "uploadUrl"), '=').back();

  // The two refused attempts must not use up the ticket, or the correct upload after them would
  // fail.
  EXPECT_FALSE(service->media().store(key, "guessed", "bytes"));
  EXPECT_FALSE(service->media().store("other.png", signature, "bytes"));
  EXPECT_TRUE(service->media().store(key, signature, "bytes"));
  EXPECT_FALSE(service->media().store(key, signature, "replaced"));
  EXPECT_EQ(answer(token, "GET /course/media-url/" + key)["url"], "http://server/media/" + key);

  for (const char* outside : {"../tovali.sqlite", "/etc/passwd", "courses/../../tovali.sqlite"}) {
    EXPECT_FALSE(service->media().find(outside)) << outside;
  }
  request["uploadType"] = "video";
  EXPECT_EQ(status(token, "POST /course/presigned-url", request), 403);
}

TEST_F(MediaTest, TranscriptionGivesTheRecognisersWordsOrAClearFailure) {
  const std::string token = sign_in("creator");
  const Json words = R"({"words": [{"text": "press", "start": 0, "end": 400}]})"_json;
  EXPECT_EQ(service->transcribe(token, "audio").error().status, Status::unavailable);

  // The program cat prints its input unchanged, so the audio passed below plays the part of the
  // recogniser's answer.
  settings.recogniser = "cat";
  restart();
  EXPECT_EQ(service->transcribe(token, to_text(words)).value(), words);
  EXPECT_EQ(service->transcribe(token, "no words").error().status, Status::server_error);
  EXPECT_EQ(service->transcribe(sign_in("learner"), "audio").error().status, Status::forbidden);
}

}  // namespace
}  // namespace tovali::server
