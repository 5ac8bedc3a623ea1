#include "platform/http.h"

#include <windows.h>
// Needs windows.h first.
#include <winhttp.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>

#include "foundation/text.h"
#include "platform/web_address.h"
#include "platform/win32/redirect.h"
#include "platform/win32/wide_text.h"

namespace tovali::platform {
namespace {

constexpr std::size_t kChunkSize = 256 * 1024;
constexpr int kNoTimeLimit = 0;

struct CloseInternetHandle {
  void operator()(HINTERNET handle) const { WinHttpCloseHandle(handle); }
};

using InternetHandle = std::unique_ptr<void, CloseInternetHandle>;

/// The texts of WinHTTP's errors are in its own library, not among the system's.
Failure http_failure(DWORD code) {
  std::array<wchar_t, 512> text{};
  FormatMessageW(
      FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      GetModuleHandleW(L"winhttp.dll"), code, 0, text.data(), text.size(), nullptr);
  return fail("WinHTTP error {}: {}", code, trim_white_space(to_utf8(text.data())));
}

Failure last_http_failure() { return http_failure(GetLastError()); }

struct Proxy {
  std::wstring server;
  std::wstring exceptions;
};

std::wstring take_global_text(wchar_t* text) {
  const std::unique_ptr<wchar_t, decltype(&GlobalFree)> owner(text, GlobalFree);
  return text != nullptr ? text : L"";
}

/// WinHTTP wants "a.org;*.a.org" where NO_PROXY says "a.org".
std::wstring proxy_exceptions() {
  const std::string listed = proxy_exceptions_from_environment();
  std::wstring patterns;
  for (std::string_view host : split(listed, ", ")) {
    if (host.starts_with('.')) host.remove_prefix(1);
    if (!host.empty()) patterns += to_wide(host) + L";*." + to_wide(host) + L";";
  }
  return patterns;
}

Proxy proxy_for(const std::string& url) {
  if (const auto server = proxy_from_environment(url)) {
    const std::size_t scheme_end = server->find("://");
    const std::string rest = server->substr(scheme_end == std::string::npos ? 0 : scheme_end + 3);
    return {to_wide(split(rest, "/").front()), proxy_exceptions()};
  }
  WINHTTP_CURRENT_USER_IE_PROXY_CONFIG settings{};
  WinHttpGetIEProxyConfigForCurrentUser(&settings);
  take_global_text(settings.lpszAutoConfigUrl);
  return {take_global_text(settings.lpszProxy), take_global_text(settings.lpszProxyBypass)};
}

InternetHandle open_session(const Proxy& proxy) {
  if (proxy.server.empty()) {
    return InternetHandle(WinHttpOpen(nullptr, WINHTTP_ACCESS_TYPE_NO_PROXY, nullptr, nullptr, 0));
  }
  return InternetHandle(WinHttpOpen(nullptr, WINHTTP_ACCESS_TYPE_NAMED_PROXY, proxy.server.c_str(),
                                    proxy.exceptions.empty() ? nullptr : proxy.exceptions.c_str(),
                                    0));
}

class WinHttpResponse final : public HttpResponse {
 public:
  explicit WinHttpResponse(const AddressRule& may_visit) : may_visit_(may_visit) {}

  Result<> request(const std::string& url, const std::vector<std::string>& headers) {
    address_ = url;
    const std::wstring address = to_wide(url);
    URL_COMPONENTS parts{};
    parts.dwStructSize = sizeof parts;
    parts.dwHostNameLength = parts.dwUrlPathLength = parts.dwExtraInfoLength = MAXDWORD;
    if (WinHttpCrackUrl(address.c_str(), 0, 0, &parts) == FALSE) return last_http_failure();
    const std::wstring host(parts.lpszHostName, parts.dwHostNameLength);
    const std::wstring target =
        address.substr(address.size() - parts.dwUrlPathLength - parts.dwExtraInfoLength);

    session_ = open_session(proxy_for(url));
    if (!session_) return last_http_failure();
    WinHttpSetTimeouts(session_.get(), kNoTimeLimit, kNoTimeLimit, kNoTimeLimit, kNoTimeLimit);
    connection_.reset(WinHttpConnect(session_.get(), host.c_str(), parts.nPort, 0));
    if (!connection_) return last_http_failure();
    request_.reset(
        WinHttpOpenRequest(connection_.get(), L"GET", target.c_str(), nullptr, nullptr, nullptr,
                           parts.nScheme == INTERNET_SCHEME_HTTPS ? WINHTTP_FLAG_SECURE : 0));
    if (!request_) return last_http_failure();
    // WinHTTP's default, set so that it stays: no redirect from https to http, not even to an
    // address that the rule below would let through.
    DWORD policy = WINHTTP_OPTION_REDIRECT_POLICY_DISALLOW_HTTPS_TO_HTTP;
    WinHttpSetOption(request_.get(), WINHTTP_OPTION_REDIRECT_POLICY, &policy, sizeof policy);
    if (may_visit_ &&
        WinHttpSetStatusCallback(request_.get(), check_redirect, WINHTTP_CALLBACK_FLAG_REDIRECT,
                                 0) == WINHTTP_INVALID_STATUS_CALLBACK) {
      return last_http_failure();
    }
    for (const std::string& line : headers) {
      WinHttpAddRequestHeaders(request_.get(), to_wide(line).c_str(), MAXDWORD,
                               WINHTTP_ADDREQ_FLAG_ADD | WINHTTP_ADDREQ_FLAG_REPLACE);
    }
    const auto context = reinterpret_cast<DWORD_PTR>(this);
    const bool received =
        WinHttpSendRequest(request_.get(), nullptr, 0, nullptr, 0, 0, context) != FALSE &&
        WinHttpReceiveResponse(request_.get(), nullptr) != FALSE;
    const DWORD error = received ? ERROR_SUCCESS : GetLastError();
    if (!refusal_.empty()) return fail(refusal_);
    // A redirect that WinHTTP declines, as it does one from https to http, never reaches the
    // callback. Windows hands it back as the answer; Wine fails the receive, and then shows none
    // of its headers. Where its target can be read, the rule gives the reason for the refusal.
    if (received || error == ERROR_WINHTTP_REDIRECT_FAILED) {
      const auto allowed =
          check_unfollowed_redirect(address_, status(), header(WINHTTP_QUERY_LOCATION), may_visit_);
      if (!allowed) return fail(allowed.error());
    }
    if (!received) return http_failure(error);
    return {};
  }

  int status() const override {
    return static_cast<int>(numeric_header(WINHTTP_QUERY_STATUS_CODE));
  }

  std::string content_type() const override { return header(WINHTTP_QUERY_CONTENT_TYPE); }

  Result<> read_body(const BodySink& sink) override {
    std::string chunk(kChunkSize, '\0');
    std::uint64_t received = 0;
    while (true) {
      DWORD size = 0;
      if (WinHttpReadData(request_.get(), chunk.data(), kChunkSize, &size) == FALSE) {
        return last_http_failure();
      }
      if (size == 0) break;
      if (!sink({chunk.data(), size})) return fail("the body was refused");
      received += size;
    }
    // WinHTTP reports a connection that closes early as an ordinary end.
    if (header(WINHTTP_QUERY_TRANSFER_ENCODING).empty() &&
        received < numeric_header(WINHTTP_QUERY_CONTENT_LENGTH)) {
      return fail("the connection closed before the end of the body");
    }
    return {};
  }

 private:
  /// Runs before each redirect is followed. Closing the request handle is how a callback stops it;
  /// where the redirect is followed all the same, nothing of the answer is read.
  static void CALLBACK check_redirect(HINTERNET, DWORD_PTR context, DWORD, void* location, DWORD) {
    auto& response = *reinterpret_cast<WinHttpResponse*>(context);
    response.address_ =
        redirect_target(response.address_, to_utf8(static_cast<const wchar_t*>(location)));
    const auto allowed = response.may_visit_(response.address_);
    if (allowed) return;
    response.refusal_ = allowed.error();
    WinHttpCloseHandle(response.request_.release());
  }

  std::string header(DWORD which) const {
    DWORD bytes = 0;
    WinHttpQueryHeaders(request_.get(), which, nullptr, nullptr, &bytes, nullptr);
    std::wstring value(bytes / sizeof(wchar_t), L'\0');
    if (WinHttpQueryHeaders(request_.get(), which, nullptr, value.data(), &bytes, nullptr) ==
        FALSE) {
      return {};
    }
    return to_utf8(value.substr(0, bytes / sizeof(wchar_t)));
  }

  std::uint64_t numeric_header(DWORD which) const {
    const std::string text = header(which);
    std::uint64_t number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
  }

  AddressRule may_visit_;
  std::string address_;
  std::string refusal_;
  InternetHandle session_;
  InternetHandle connection_;
  InternetHandle request_;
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
  auto response = std::make_unique<WinHttpResponse>(may_visit);
  if (const auto sent = response->request(*address, headers); !sent) return fail(sent.error());
  return response;
}

}  // namespace tovali::platform
