#include "server/http/http_server.h"

#include <httplib.h>

#include <algorithm>
#include <iostream>
#include <optional>
#include <string_view>

#include "server/http/countries.h"

namespace tovali::server {
namespace {

constexpr const char* loopback = "127.0.0.1";
// Naming the charset also keeps the library from compressing, which only costs time on loopback.
constexpr const char* json_type = "application/json; charset=utf-8";
// Recordings and course files; every other body is JSON, and far smaller.
constexpr std::size_t max_upload_bytes = std::size_t{512} << 20;
constexpr std::size_t max_json_bytes = std::size_t{1} << 20;
// An open connection holds a thread while it idles, and each browser keeps six.
constexpr std::size_t thread_count = 32;

void write_message(httplib::Response& response, const std::string& message) {
  response.set_content(to_text({{"message", message}}), json_type);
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

/// The body of a JSON request, or nothing when it is too large. The rest of a large body is read
/// and dropped, so that the connection can carry the next request.
std::optional<std::string> read_json_body(const httplib::Request& request,
                                          const httplib::ContentReader& read) {
  std::optional<std::string> body(std::in_place);
  if (request.get_header_value<std::uint64_t>("Content-Length") > max_json_bytes) body.reset();
  const auto keep = [&](const char* data, std::size_t size) {
    if (body && body->size() + size > max_json_bytes) body.reset();
    if (body) body->append(data, size);
    return true;
  };
  // A form carries no JSON, as before: its parts are dropped.
  if (request.is_multipart_form_data()) {
    read([](const httplib::MultipartFormData&) { return true; },
         [](const char*, std::size_t) { return true; });
  } else {
    read(keep);
  }
  return body;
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
  // An upload, so it is read as the library reads every body.
  server.Post("/tovali/transcription", [&](const auto& request, auto& response) {
    if (refuses_origin(request, response)) return;
    write_reply(response,
                service.transcribe(bearer_token(request), request.get_file_value("audio").content));
  });
  const auto read_then_respond = [respond](const httplib::Request& request,
                                           httplib::Response& response,
                                           const httplib::ContentReader& read) {
    auto body = read_json_body(request, read);
    if (!body) {
      response.status = 413;
      return write_message(response, "The request is too large");
    }
    respond(request, response, std::move(*body));
  };
  // Readers come before the library's handlers; this one leaves out the upload above.
  const std::string json_path = "/tovali(/(?!transcription$).*)";
  server.Post(json_path, read_then_respond)
      .Patch(json_path, read_then_respond)
      .Delete(json_path, read_then_respond);
  // The library reads no body of a GET.
  server.Get("/tovali(/.*)",
             [respond](const auto& request, auto& response) { respond(request, response, ""); });
}

void add_media(httplib::Server& server, MediaStore& media) {
  server.Put("/media/(.+)", [&](const httplib::Request& request, httplib::Response& response) {
    if (refuses_origin(request, response)) return;
    write_reply(response,
                media.store(request.matches[1], request.get_param_value("signature"), request.body)
                    .map(success));
  });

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
  server_->set_payload_max_length(max_upload_bytes).set_tcp_nodelay(true);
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
    if (response.body.empty()) write_message(response, "This request cannot be answered");
  });
  server_->Options(".*", answer_preflight);
  server_->Get("/countries/v3.1/all", [](const auto& request, auto& response) {
    if (!refuses_origin(request, response)) write_reply(response, country_list());
  });
  add_api(*server_, service);
  add_media(*server_, service.media());
  server_->listen_after_bind();
}

}  // namespace tovali::server
