#pragma once

#include "framework/app.h"

namespace tovali {

/// One window with its page: the rules for what its web view may load and do, on every system.
class PageWindow final : public platform::WindowListener {
 public:
  PageWindow(App& app, std::string label) : app_(app), label_(std::move(label)) {}

  Result<> open(const platform::WindowConfig& config);
  platform::Window& window() { return *window_; }

  void on_resized() override;
  void on_focus_changed(bool focused) override;
  void on_close_requested() override;
  void on_page_message(std::string_view page_url, std::string message) override;
  std::optional<platform::Resource> on_resource_requested(std::string_view url) override;
  bool on_navigation_requested(std::string_view url) override;
  void on_new_window_requested(std::string_view url) override;
  bool may_use_microphone(std::string_view page_url) override;
  std::optional<std::filesystem::path> download_destination(std::string_view name) override;

 private:
  bool is_own_url(std::string_view url) const;
  void post_event(WindowEvent event);

  App& app_;
  std::string label_;
  std::unique_ptr<platform::Window> window_;
};

}  // namespace tovali
