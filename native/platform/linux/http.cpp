#include "platform/http.h"

#include <curl/curl.h>

#include <array>
#include <optional>
#include <utility>

#include "platform/web_address.h"

namespace tovali::platform {
namespace {

constexpr long kRedirectLimit = 10;
constexpr long kChunkSize = 256 * 1024;
constexpr int kPollMs = 1000;

/// The transfer pauses at the first byte of the body until there is a sink for it.
class CurlResponse final : public HttpResponse {
 public:
  CurlResponse(const std::string& url, const std::vector<std::string>& headers,
               const AddressRule& may_visit)
      : may_visit_(may_visit) {
    for (const std::string& header : headers) {
      headers_.reset(curl_slist_append(headers_.release(), header.c_str()));
    }
    CURL* easy = easy_.get();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers_.get());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kRedirectLimit);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, kChunkSize);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, error_text_.data());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    if (may_visit_) {
      curl_easy_setopt(easy, CURLOPT_PREREQFUNCTION, check_address);
      curl_easy_setopt(easy, CURLOPT_PREREQDATA, this);
    }
    if (const auto proxy = proxy_from_environment(url)) {
      curl_easy_setopt(easy, CURLOPT_PROXY, proxy->c_str());
    }
    curl_multi_add_handle(multi_.get(), easy);
  }

  ~CurlResponse() override { curl_multi_remove_handle(multi_.get(), easy_.get()); }

  Result<> wait_for_head() {
    transfer();
    const bool head_arrived = paused_ || outcome_ == CURLE_OK || outcome_ == CURLE_PARTIAL_FILE;
    if (!head_arrived) return fail(error_text());
    return {};
  }

  int status() const override {
    long status = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
  }

  std::string content_type() const override {
    curl_header* header = nullptr;
    const auto found = curl_easy_header(easy_.get(), "Content-Type", 0, CURLH_HEADER, -1, &header);
    return found == CURLHE_OK ? header->value : "";
  }

  Result<> read_body(const BodySink& sink) override {
    sink_ = &sink;
    if (std::exchange(paused_, false)) {
      const CURLcode resumed = curl_easy_pause(easy_.get(), CURLPAUSE_CONT);
      if (resumed != CURLE_OK) outcome_ = resumed;
    }
    transfer();
    sink_ = nullptr;
    if (outcome_ != CURLE_OK) return fail(error_text());
    return {};
  }

 private:
  static std::size_t receive(const char* data, std::size_t, std::size_t size, void* context) {
    auto& response = *static_cast<CurlResponse*>(context);
    response.paused_ = response.sink_ == nullptr;
    if (response.paused_) return CURL_WRITEFUNC_PAUSE;
    return (*response.sink_)({data, size}) ? size : CURL_WRITEFUNC_ERROR;
  }

  /// Runs before each request, the redirected ones too, once the address is the one it goes to.
  static int check_address(void* context, char*, char*, int, int) {
    auto& response = *static_cast<CurlResponse*>(context);
    const char* url = "";
    curl_easy_getinfo(response.easy_.get(), CURLINFO_EFFECTIVE_URL, &url);
    const auto allowed = response.may_visit_(url);
    if (allowed) return CURL_PREREQFUNC_OK;
    response.refusal_ = allowed.error();
    return CURL_PREREQFUNC_ABORT;
  }

  void transfer() {
    while (!paused_ && !outcome_) {
      int count = 0;
      if (curl_multi_perform(multi_.get(), &count) != CURLM_OK) {
        outcome_ = CURLE_FAILED_INIT;
      } else if (const CURLMsg* done = curl_multi_info_read(multi_.get(), &count)) {
        outcome_ = done->data.result;
      } else if (!paused_) {
        curl_multi_poll(multi_.get(), nullptr, 0, kPollMs, nullptr);
      }
    }
  }

  std::string error_text() const {
    if (!refusal_.empty()) return refusal_;
    return error_text_[0] != '\0' ? error_text_.data()
                                  : curl_easy_strerror(outcome_.value_or(CURLE_OK));
  }

  AddressRule may_visit_;
  std::string refusal_;

  std::array<char, CURL_ERROR_SIZE> error_text_{};
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr,
                                                                       curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), curl_easy_cleanup};
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_multi_init(),
                                                               curl_multi_cleanup};
  const BodySink* sink_ = nullptr;
  bool paused_ = false;
  std::optional<CURLcode> outcome_;
};

}  // namespace

Result<std::unique_ptr<HttpResponse>> http_get(const std::string& url,
                                               const std::vector<std::string>& headers,
                                               const AddressRule& may_visit) {
  const auto address = request_address(url);
  if (!address) return fail(address.error());
  if (const auto allowed = may_visit ? may_visit(*address) : Result<>(); !allowed) {
    return fail(allowed.error());
  }
  auto response = std::make_unique<CurlResponse>(*address, headers, may_visit);
  if (const auto head = response->wait_for_head(); !head) return fail(head.error());
  return response;
}

}  // namespace tovali::platform
