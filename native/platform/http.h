#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/result.h"

namespace tovali::platform {

/// Gives false to end the transfer.
using BodySink = std::function<bool(std::string_view piece)>;

/// A response whose head has arrived and whose body is still to be read.
class HttpResponse {
 public:
  virtual ~HttpResponse() = default;

  virtual int status() const = 0;
  /// The first Content-Type value, or empty.
  virtual std::string content_type() const = 0;
  /// Hands the body to the sink piece by piece, holding only one. A body that breaks off before
  /// its announced end is a failure, and so is one that the sink refuses.
  virtual Result<> read_body(const BodySink& sink) = 0;
};

/// Whether a request may go to this address; the failure says why not.
using AddressRule = std::function<Result<>(std::string_view url)>;

/// A GET over http or https only, without a time limit. Follows redirects, checks certificates and
/// uses the user's proxy. Each header is a whole "Name: value" line. Where there is a rule, the
/// address and every redirect target must pass it: the first one that does not ends the GET with
/// the rule's failure, and nothing of its answer is read.
Result<std::unique_ptr<HttpResponse>> http_get(const std::string& url,
                                               const std::vector<std::string>& headers = {},
                                               const AddressRule& may_visit = {});

}  // namespace tovali::platform
