#pragma once

#include <functional>
#include <optional>
#include <string>

#include "foundation/json.h"
#include "foundation/result.h"
#include "framework/context.h"
#include "platform/installer.h"
#include "update/updater/signature.h"
#include "update/updater/version.h"

namespace tovali {

/// A newer version that the feed offers for this platform.
struct Update {
  std::string version;
  std::string notes;
  std::string url;
  std::string signature;
  Json manifest;
};

/// Every call blocks, so it belongs on a worker.
class Updater {
 public:
  static Result<Updater> build(const Context& context);

  Result<std::optional<Update>> check() const;
  Result<std::string> download(const Update& update) const;
  Result<> verify(const Update& update, std::string_view package) const;

 private:
  std::string endpoint_;
  std::string user_agent_;
  PublicKey key_;
  Version current_version_;
};

/// Starts the staged update and ends the process. Returns only with the reason why it could not.
Failure hand_over(const platform::StagedUpdate& staged, const std::function<void()>& before_exit);

}  // namespace tovali
