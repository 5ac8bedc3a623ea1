/*
 * Turns a recording into timed words by running an outside program. A missing recogniser or an
 * empty recording is refused first; then output_of hands the bytes to the program and collects
 * what it prints, and is_timed_word checks the entries before they are passed on. A failed run,
 * output that is no JSON and a list of the wrong shape end in the same server error.
 */
#include "server/media/transcription.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>

namespace tovali::server {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

/// Files in place of pipes: neither side can then block on the other.
std::optional<std::string> output_of(std::string program, std::string_view input) {
  const File in(std::tmpfile(), std::fclose);
  const File out(std::tmpfile(), std::fclose);
  if (!in || !out || std::fwrite(input.data(), 1, input.size(), in.get()) != input.size()) {
    return std::nullopt;
  }
  // The child shares this file's position, so without the rewind it would start reading at the
  // end. Rewinding also flushes bytes still held in the buffer.
  std::rewind(in.get());

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fileno(in.get()), STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fileno(out.get()), STDOUT_FILENO);
  // The actions run in order, so the two copies above are made before the originals are closed.
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  const std::array<char*, 2> arguments{program.data(), nullptr};
  pid_t child = 0;
  const int error =
      posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  // A status other than zero covers both an exit code and death by a signal.
  if (error != 0 || waitpid(child, &status, 0) != child || status != 0) return std::nullopt;

  std::rewind(out.get());
  std::string output;
  for (int c = 0; (c = std::fgetc(out.get())) != EOF;) output += static_cast<char>(c);
  return output;
}

bool is_timed_word(const Json& word) {
  return member(word, "text").is_string() && member(word, "start").is_number() &&
         member(word, "end").is_number();
}

}  // namespace

Reply transcribe(const std::string& recogniser, std::string_view audio) {
  if (recogniser.empty()) {
    return refuse(Status::unavailable, "Voice transcription is not set up on this server");
  }
  if (audio.empty()) return refuse(Status::bad_request, "The recording is empty");

  const Json answer = parse_json(output_of(recogniser, audio).value_or("")).value_or(Json());
  const Json& words = member(answer, "words");
  // An empty list passes, so a recording without speech can give no words and still succeed.
  if (!words.is_array() || !std::all_of(words.begin(), words.end(), is_timed_word)) {
    return refuse(Status::server_error, "The recording could not be transcribed");
  }
  return Json{{"words", words}};
}

}  // namespace tovali::server
