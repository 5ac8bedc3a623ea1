/*
 * Waits until the web view's processes have exited and its data folder is free, so that an
 * installer can replace the files. The constructor walks the process list down from this process
 * and keeps the matching ids; wait then polls those ids and the folder until both conditions hold
 * or the time is up. Processes that start after construction are not tracked. The snapshot, the
 * start of the wait and its outcome go to the update log.
 */
#include "update/web_view_release.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "foundation/ascii.h"
#include "platform/files.h"
#include "platform/installer.h"
#include "platform/this_process.h"
#include "update/update_log.h"

namespace tovali {
namespace {

namespace fs = std::filesystem;
using platform::Milliseconds;

constexpr Milliseconds kPause{50};
constexpr Milliseconds kLongestWait{15000};

std::string listed(const ProcessIds& ids) { return fmt::to_string(fmt::join(ids, ",")); }

ProcessIds still_running_pids(ProcessIds ids) {
  // The list came by value, so the tracked ids stay as they were and the next round checks them
  // afresh.
  std::erase_if(ids, [](auto id) { return !platform::is_process_running(id); });
  return ids;
}

bool is_user_data_folder_free(const fs::path& folder) {
  return std::ranges::any_of(std::array{folder / "EBWebView", folder}, [](const fs::path& path) {
    std::error_code ignored;
    return !fs::exists(path, ignored) || platform::can_open_folder_exclusively(path);
  });
}

}  // namespace

ProcessIds descendant_pids(const std::vector<platform::ProcessEntry>& processes,
                           platform::ProcessId root, std::string_view image_name) {
  ProcessIds found;
  // Ids are reused, so the chain of parents can run in a circle.
  std::set<platform::ProcessId> visited{root};
  for (ProcessIds parents{root}; !parents.empty();) {
    const platform::ProcessId parent = parents.back();
    parents.pop_back();
    for (const auto& process : processes) {
      // Ids already seen are skipped, the root included. With 10 a child of 41 and 41 a child of
      // 10, the walk from 10 takes 41 and does not come back to 10.
      if (process.parent_id != parent || !visited.insert(process.id).second) continue;
      // Children are followed whatever their name, since a matching process can sit below one that
      // does not match.
      parents.push_back(process.id);
      // Only the process's name is lowered, so image_name has to be in lower case already.
      if (ascii_lower(process.image_name) == image_name) found.push_back(process.id);
    }
  }
  std::ranges::sort(found);
  return found;
}

WebViewRelease::WebViewRelease(Result<fs::path> data_folder)
    : data_folder_(std::move(data_folder)),
      tracked_(descendant_pids(platform::list_processes(), platform::current_process_id(),
                               platform::web_view_image_name())) {
  write_update_diag("webview2_pids_snapshot", {{"tovali_pid", platform::current_process_id()},
                                               {"count", tracked_.size()},
                                               {"pids", listed(tracked_)},
                                               {"udf", data_folder_text()}});
}

Result<> WebViewRelease::wait(platform::Clock& clock) const {
  // This choice affects the log alone; the loop tests both conditions either way.
  const char* condition =
      tracked_.empty() ? "udf_exclusive_open" : "descendant_msedgewebview2_exit+udf_exclusive_open";
  write_update_diag("webview2_release_wait_start", {{"condition", condition},
                                                    {"tracked_pids", listed(tracked_)},
                                                    {"tracked_count", tracked_.size()},
                                                    {"udf", data_folder_text()},
                                                    {"max_wait_ms", kLongestWait.count()}});
  for (const platform::Instant start = clock.now();; clock.sleep(kPause)) {
    const ProcessIds remaining = still_running_pids(tracked_);
    // Without a known folder there is nothing to test, so the processes alone decide.
    const bool folder_free = !data_folder_ || is_user_data_folder_free(*data_folder_);
    const auto waited = std::chrono::duration_cast<Milliseconds>(clock.now() - start);
    DiagFields fields{{"waited_ms", waited.count()},
                      {"udf_free", folder_free},
                      {"remaining_pids", listed(remaining)}};
    if (remaining.empty() && folder_free) {
      write_update_diag("webview2_release_satisfied", fields);
      write_update_diag("webview2_release_complete", {{"waited_ms", waited.count()}});
      return {};
    }
    // The limit is tested after a full check, so at least one check takes place, and the reported
    // time can pass the limit, as in 15004 ms.
    if (waited >= kLongestWait) {
      fields.emplace_back("pids_gone", remaining.empty());
      write_update_diag("webview2_release_timeout", fields);
      return fail(
          "WebView2 user-data release timed out after {}ms (udf_free={}, remaining_pids={})",
          waited.count(), folder_free, listed(remaining));
    }
  }
}

std::string WebViewRelease::data_folder_text() const {
  return data_folder_ ? platform::path_to_utf8(*data_folder_) : "<unavailable>";
}

}  // namespace tovali
