#include "server/http/http_server.h"

#include <httplib.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <optional>
#include <string_view>

#include "server/http/countries.h"

namespace tovali::server {
namespace {

constexpr const char* loopback = "127.0.0.1";
// Naming the charset also keeps the library from compressing, which only costs time on loopback.
constexpr const char* json_type = "application/json; charset=utf-8";
// Recordings and course files.
constexpr std::size_t max_upload_bytes = std::size_t{512} << 20;
// After a long time offline the page sends every unsent answer of a course, or every unsent
// attempt, in one request: 5,000 answers come to 2.4 MB, an attempt to about 10 kB.
constexpr std::size_t max_bulk_bytes = std::size_t{8} << 20;
// Any other body is a small JSON document.
constexpr std::size_t max_json_bytes = std::size_t{1} << 20;
// An open connection holds a thread while it idles, and each browser keeps six.
constexpr std::size_t thread_count = 32;

void write_message(httplib::Response& response, const std::string& message) {
  response.set_content(to_text({{"message", message}}), json_type);
}

/// Answers with `message` and then closes the connection, which is out of step: the rest of the
/// request's body has not been read, and would be taken for the next request.
void answer_and_close(httplib::Response& response, int status, const std::string& message) {
  response.status = status;
  response.set_header("Connection", "close");
  const std::string text = to_text({{"message", message}});
  // The library closes a connection whose content provider fails, once the answer is out.
  response.set_content_provider(text.size(), json_type,
                                [text](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                  sink.write(text.data() + offset, text.size() - offset);
                                  return false;
                                });
}

void write_reply(httplib::Response& response, const Reply& reply) {
  if (reply) {
    response.set_content(to_text(*reply), json_type);
  } else {
    response.status = static_cast<int>(reply.error().status);
    write_message(response, reply.error().message);
  }
}

std::string bearer_token(const httplib::Request& request) {
  constexpr std::string_view scheme = "Bearer ";
  const std::string header = request.get_header_value("Authorization");
  return header.starts_with(scheme) ? header.substr(scheme.size()) : "";
}

/// The web views of both systems, and the loopback servers from which tests load the page.
bool is_page_origin(std::string_view origin) {
  if (origin == "tovali://localhost" || origin == "http://tovali.localhost") return true;
  constexpr std::string_view loopback_page = "http://127.0.0.1:";
  if (!origin.starts_with(loopback_page) || origin.size() == loopback_page.size()) return false;
  return std::ranges::all_of(origin.substr(loopback_page.size()),
                             [](char c) { return c >= '0' && c <= '9'; });
}

/// Whether another origin's page sent the request; it is refused, before it changes anything.
/// Programs other than browsers send no origin.
bool refuses_origin(const httplib::Request& request, httplib::Response& response) {
  if (!request.has_header("Origin") || is_page_origin(request.get_header_value("Origin"))) {
    return false;
  }
  write_reply(response, refuse(Status::forbidden, "Only the application's own pages may call"));
  return true;
}

void allow_origin(const httplib::Request& request, httplib::Response& response) {
  response.set_header("Vary", "Origin");
  response.set_header("X-Content-Type-Options", "nosniff");
  const std::string origin = request.get_header_value("Origin");
  if (!is_page_origin(origin)) return;
  response.set_header("Access-Control-Allow-Origin", origin);
  response.set_header("Access-Control-Allow-Credentials", "true");
}

/// The most that the body of a request may hold.
std::size_t body_limit(const httplib::Request& request) {
  const std::string& path = request.path;
  if (request.method == "PUT" && path.starts_with("/media/")) return max_upload_bytes;
  if (request.method != "POST") return max_json_bytes;
  if (path == "/tovali/transcription") return max_upload_bytes;
  if (path == "/tovali/user-progress-actions/sync" || path == "/tovali/attempt-history/sync") {
    return max_bulk_bytes;
  }
  return max_json_bytes;
}

/// Refuses a request whose declared length is over its limit, before any of its body is read.
httplib::Server::HandlerResponse refuse_declared_too_large(const httplib::Request& request,
                                                           httplib::Response& response) {
  if (request.get_header_value<std::uint64_t>("Content-Length") <= body_limit(request)) {
    return httplib::Server::HandlerResponse::Unhandled;
  }
  answer_and_close(response, 413, "The request is too large");
  return httplib::Server::HandlerResponse::Handled;
}

/// The body, read no further than its limit. With `part` named only that part of a form is kept,
/// else only a body that is no form. Nothing when the body is too long or could not be read, and
/// `response` then holds the refusal.
std::optional<std::string> read_body(const httplib::Request& request, httplib::Response& response,
                                     const httplib::ContentReader& read, std::string_view part) {
  const std::size_t limit = body_limit(request);
  std::size_t received = 0;
  std::string kept;
  bool keeping = part.empty() && !request.is_multipart_form_data();
  const auto receive = [&](const char* data, std::size_t size) {
    received += size;
    if (received > limit) return false;
    if (keeping) kept.append(data, size);
    return true;
  };
  const bool complete = request.is_multipart_form_data()
                            ? read(
                                  [&](const httplib::MultipartFormData& header) {
                                    keeping = !part.empty() && header.name == part;
                                    return true;
                                  },
                                  receive)
                            : read(receive);
  if (complete) return kept;
  if (received > limit) {
    answer_and_close(response, 413, "The request is too large");
  } else {
    answer_and_close(response, 400, "The request body could not be read");
  }
  return std::nullopt;
}

using BodyHandler =
    std::function<void(const httplib::Request&, httplib::Response&, std::string body)>;

/// Every route that takes a body reads it this way, since the library would read any length of
/// a body that comes in chunks.
httplib::Server::HandlerWithContentReader with_body(BodyHandler handler,
                                                    std::string_view part = {}) {
  return [handler = std::move(handler), part](const httplib::Request& request,
                                              httplib::Response& response,
                                              const httplib::ContentReader& read) {
    if (auto body = read_body(request, response, read, part)) {
      handler(request, response, std::move(*body));
    }
  };
}

void answer_preflight(const httplib::Request& request, httplib::Response& response) {
  if (refuses_origin(request, response)) return;
  response.status = 204;
  response.set_header("Access-Control-Allow-Methods", "GET, POST, PUT, PATCH, DELETE");
  response.set_header("Access-Control-Allow-Headers",
                      "accept, authorization, content-type, x-client-type, x-ms-blob-type");
  response.set_header("Access-Control-Max-Age", "600");
}

void add_api(httplib::Server& server, Service& service) {
  const auto respond = [&service](const httplib::Request& request, httplib::Response& response,
                                  std::string body) {
    if (refuses_origin(request, response)) return;
    response.set_header("Cache-Control", "no-store");
    write_reply(response, service.handle({request.method,
                                          request.matches[1],
                                          {request.params.begin(), request.params.end()},
                                          bearer_token(request),
                                          std::move(body)}));
  };
  // Before the JSON routes, whose pattern takes it in too.
  server.Post("/tovali/transcription",
              with_body(
                  [&service](const auto& request, auto& response, std::string audio) {
                    if (refuses_origin(request, response)) return;
                    write_reply(response, service.transcribe(bearer_token(request), audio));
                  },
                  "audio"));
  const std::string json_path = "/tovali(/.*)";
  server.Post(json_path, with_body(respond))
      .Patch(json_path, with_body(respond))
      .Delete(json_path, with_body(respond));
  // The library reads no body of a GET.
  server.Get(json_path,
             [respond](const auto& request, auto& response) { respond(request, response, ""); });
}

void add_media(httplib::Server& server, MediaStore& media) {
  server.Put("/media/(.+)", with_body([&media](const httplib::Request& request,
                                               httplib::Response& response, std::string bytes) {
               if (refuses_origin(request, response)) return;
               write_reply(
                   response,
                   media.store(request.matches[1], request.get_param_value("signature"), bytes)
                       .map(success));
             }));

  server.Get("/media/(.+)", [&](const httplib::Request& request, httplib::Response& response) {
    if (refuses_origin(request, response)) return;
    const auto file = media.find(request.matches[1]);
    if (!file) return write_reply(response, refusal_of(file));
    std::ostringstream bytes;
    bytes << std::ifstream(*file, std::ios::binary).rdbuf();
    response.set_header("Accept-Ranges", "bytes");
    response.set_content(std::move(bytes).str(), content_type_of(*file));
  });
}

/// Any other body is read within the JSON limit too, and dropped.
void add_unrouted(httplib::Server& server) {
  const auto not_found = with_body([](const httplib::Request&, httplib::Response& response,
                                      const std::string&) { response.status = 404; });
  server.Post(".*", not_found).Put(".*", not_found).Patch(".*", not_found).Delete(".*", not_found);
}

void report_exception(const httplib::Request&, httplib::Response& response,
                      const std::exception_ptr& thrown) {
  try {
    std::rethrow_exception(thrown);
  } catch (const std::exception& error) {
    std::cerr << "[server] " << error.what() << '\n';
  }
  write_reply(response, refuse(Status::server_error, "The server could not do this"));
}

}  // namespace

HttpServer::HttpServer() : server_(std::make_unique<httplib::Server>()) {
  server_->new_task_queue = [] {
    return std::make_unique<httplib::ThreadPool>(thread_count).release();
  };
  // Each route's reader keeps its body to its own limit, no larger than this one.
  server_->set_payload_max_length(max_upload_bytes).set_tcp_nodelay(true);
  server_->set_pre_routing_handler(refuse_declared_too_large);
  server_->set_keep_alive_max_count(1000);
  // The library's default would let two servers share one port without a word.
  server_->set_socket_options([](socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });
}

HttpServer::~HttpServer() = default;

std::optional<std::string> HttpServer::bind(int port) {
  if (port == 0) {
    port = server_->bind_to_any_port(loopback);
  } else if (!server_->bind_to_port(loopback, port)) {
    port = -1;
  }
  if (port < 0) return std::nullopt;
  return std::string("http://") + loopback + ":" + std::to_string(port);
}

void HttpServer::serve(Service& service) {
  server_->set_post_routing_handler(allow_origin).set_exception_handler(report_exception);
  server_->set_error_handler([](const httplib::Request&, httplib::Response& response) {
    // An answer of its own has its type set.
    if (!response.has_header("Content-Type")) {
      write_message(response, "This request cannot be answered");
    }
  });
  server_->Options(".*", answer_preflight);
  server_->Get("/countries/v3.1/all", [](const auto& request, auto& response) {
    if (!refuses_origin(request, response)) write_reply(response, country_list());
  });
  add_api(*server_, service);
  add_media(*server_, service.media());
  add_unrouted(*server_);
  server_->listen_after_bind();
}

}  // namespace tovali::server
