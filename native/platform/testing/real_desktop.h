#pragma once

#include <memory>
#include <string>

#include "platform/virtual_keys.h"

namespace tovali::platform {

/// A real program that takes text. It is ended with the object.
class OtherProgram {
 public:
  virtual ~OtherProgram() = default;
  virtual std::string typed_text() = 0;
};

/// Returns once the program is in front.
std::unique_ptr<OtherProgram> open_other_program();

/// A key event that the whole desktop takes for the keyboard's.
void inject_key(VirtualKey key, bool down);

int count_own_threads();

}  // namespace tovali::platform
