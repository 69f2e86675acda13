/*
 * Runs a `JsonClient` against real HTTP servers on the local machine. A `Site` listens on its own
 * thread and answers either with a description of the request it saw or with the status and body
 * asked for, so tests can check both directions. Some tests add handlers to `site.Server` for
 * redirects, silence, broken and endless answers.
 */
#include "commons/net/json_client.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/x509.h>

#include <atomic>
#include <future>
#include <thread>

namespace Zendra::Commons::System {
namespace {

using httplib::Request;
using httplib::Response;
using testing::ThrowsMessage;

/// What the server saw.
struct Echo : IResponse {
  std::string Method, Target, Body, ContentType, Accept, Authorization, Extra;
};
// Lists the fields for Boost.Describe; a new field is unseen by reflection until it is named here
// too.
BOOST_DESCRIBE_STRUCT(Echo, (), (Method, Target, Body, ContentType, Accept, Authorization, Extra))

class Site {
 public:
  // Binds a free port before the thread starts, so `Authority` is known, and returns only when the
  // server runs. The thread holds `this`, so a `Site` must stay where it was built.
  explicit Site(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
      : Server(std::move(server)) {
    const auto echo = [](const Request& request, Response& response) {
      const auto header = [&](const char* name) { return request.get_header_value(name); };
      response.body = ToJsonText(Echo{{},
                                      request.method,
                                      request.target,
                                      request.body,
                                      header("Content-Type"),
                                      header("Accept"),
                                      header("Authorization"),
                                      header("Extra")});
    };
    // The pattern takes GET both with and without /api, which the tests of absolute paths and of a
    // second server need.
    Server->Get(".*/echo", echo).Post("/api/echo", echo).Put("/api/echo", echo).Delete("/api/echo", echo);
    Server->Post("/api/status/(.*)", [](const Request& request, Response& response) {
      response.status = std::stoi(request.matches[1]);
      response.body = request.body;
    });
    Server->set_tcp_nodelay(true);
    Authority = fmt::format("127.0.0.1:{}", Server->bind_to_any_port("127.0.0.1"));
    _thread = std::thread([this] { Server->listen_after_bind(); });
    while (!Server->is_running()) std::this_thread::yield();
  }
  ~Site() {
    // Stopping ends the listening loop; without it the join would never return.
    Server->stop();
    _thread.join();
  }

  std::unique_ptr<httplib::Server> Server;
  std::string Authority;

 private:
  std::thread _thread;
};

class HttpClient : public testing::Test {
 protected:
  std::optional<Echo> Answer(int status, std::string body) {
    return client.Post<Echo>(fmt::format("status/{}", status), HttpContent{std::move(body)});
  }

  // Declared before `client`, as members are built in order and the client's address needs the
  // port.
  Site site;
  JsonClient client{{.BaseAddress = "http://" + site.Authority + "/api/"}};
};

TEST_F(HttpClient, SendsMethodsBodiesAndHeaders) {
  client.AddDefaultRequestHeader("Extra", {"replaced"});
  // Header names ignore case, so this replaces the first value, and its two values go out as "a,
  // b".
  client.AddDefaultRequestHeader("extra", {"a", "b"});
  const Echo posted = *client.Post<Echo>("echo?at=00%3A00+Z", std::vector{1, 2});
  EXPECT_EQ(ToJsonText(posted),
            ToJsonText(Echo{
                {}, "POST", "/api/echo?at=00%3A00+Z", "[1,2]", "application/json", "application/json", "", "a, b"}));
  EXPECT_EQ(posted.HttpResponseMessage->StatusCode, 200);

  EXPECT_EQ(client.Post<Echo>("echo")->ContentType, "");
  EXPECT_EQ(client.Put<Echo>("echo", "name")->Body, R"("name")");
  EXPECT_EQ(client.Delete<Echo>("echo")->Method, "DELETE");
  // A leading slash starts from the root of the host and drops the /api/ of the base address.
  EXPECT_EQ(client.Get<Echo>("/echo")->Target, "/echo");
  EXPECT_FALSE(client.IsHealthy());
}

TEST_F(HttpClient, MapsFailedAnswersToErrors) {
  // Returns a callable, since the exception matchers make the call themselves.
  const auto failure = [&](int status, std::string kind) {
    return [=, this] { Answer(status, ToJsonText(ErrorResponse{status, "Status", kind, "Message", "id"})); };
  };
  const auto forId = testing::Property(&ArgumentException::ParamName, "id");
  EXPECT_THAT(failure(400, "ArgumentNullException"), testing::Throws<ArgumentNullException>(forId));
  EXPECT_THAT(failure(404, "ArgumentException"), testing::Throws<ArgumentException>(forId));
  EXPECT_THAT(failure(400, "FormatException"), ThrowsMessage<FormatException>("Message"));
  EXPECT_THAT(failure(404, "Other"), ThrowsMessage<InvalidOperationException>("Message"));
  // The statuses 401 and 500 decide the error by themselves, whatever kind the body names.
  EXPECT_THAT(failure(401, "FormatException"), testing::Throws<UnauthorizedAccessException>());
  EXPECT_THAT(failure(500, "FormatException"), ThrowsMessage<ServerException>("Message"));
  EXPECT_THAT([&] { Answer(403, R"({"Status":"Too old"})"); }, ThrowsMessage<ForbiddenException>("Too old"));
  // With no readable JSON in a failed answer, the message falls back to the reason phrase of the
  // status; in a successful answer the same text is a JSON error.
  EXPECT_THAT([&] { Answer(400, "<html>"); }, ThrowsMessage<InvalidOperationException>("Bad Request"));
  EXPECT_THROW(Answer(200, "<html>"), JsonException);
  EXPECT_FALSE(Answer(204, ""));
  EXPECT_FALSE(Answer(200, "null"));
}

TEST_F(HttpClient, TheTokenStaysWithItsServer) {
  const Site other;
  const std::string elsewhere = "http://" + other.Authority + "/echo";
  site.Server->Get("/api/moved", [&](const Request&, Response& response) { response.set_redirect(elsewhere); });
  client.SetAuthenticationHeader("Bearer", "secret");
  EXPECT_EQ(client.Get<Echo>("echo")->Authorization, "Bearer secret");
  EXPECT_EQ(client.Get<Echo>(elsewhere)->Authorization, "");
  EXPECT_EQ(client.Get<Echo>("moved")->Authorization, "");
}

TEST_F(HttpClient, RefusesBadAddressesAndHeaders) {
  EXPECT_THROW(JsonClient({.BaseAddress = "server"}), FormatException);
  EXPECT_THROW(client.Get<Echo>(""), ArgumentException);
  EXPECT_THROW(client.Get<Echo>("file:///etc/hostname"), FormatException);
  // A line break would end the header and let the rest pass as another one.
  EXPECT_THROW(client.SetAuthenticationHeader("Bearer", "a\r\nExtra: b"), FormatException);
  EXPECT_THROW(client.Send({.Uri = "echo", .Headers = {{"Extra", "a\nb"}}}), FormatException);
}

TEST_F(HttpClient, RefusesACertificateThatNobodyVouchesFor) {
  const std::shared_ptr<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
  const std::shared_ptr<X509> certificate(X509_new(), X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // The certificate is its own issuer and is signed with its own key. Its name fits the address
  // and its dates include the present, which leaves the missing authority as the reason to refuse
  // it.
  X509_set_issuer_name(certificate.get(), name);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());

  const Site secure(std::make_unique<httplib::SSLServer>(certificate.get(), key.get()));
  EXPECT_THAT([&] { client.Get<Echo>("https://" + secure.Authority + "/echo"); },
              ThrowsMessage<HttpRequestException>(testing::HasSubstr("certificate")));
}

TEST_F(HttpClient, ServesManyThreadsAtOnce) {
  std::vector<std::jthread> threads;
  for (int thread = 0; thread < 8; ++thread) {
    threads.emplace_back([this, thread] {
      // Each thread sends numbers of its own, 60 to 79 for thread 3, so an answer handed to the
      // wrong caller shows. The header is set again while others are sending. The threads are
      // joined when the vector is destroyed.
      for (int call = thread * 20; call < thread * 20 + 20; ++call) {
        client.SetAuthenticationHeader("Bearer", "token");
        EXPECT_EQ(client.Post<Echo>("echo", call)->Body, std::to_string(call));
      }
    });
  }
}

TEST_F(HttpClient, ASilentServerEndsInATimeOutOrAnAbort) {
  std::promise<void> release;
  std::atomic<int> arrived = 0;
  // The handler blocks on a shared future, because more than one request has to wait for the same
  // release.
  site.Server->Get("/api/silent", [&arrived, released = release.get_future().share()](const Request&, Response&) {
    ++arrived;
    released.wait();
  });
  auto waiting = std::async(std::launch::async, [&] { client.Get<Echo>("silent"); });
  while (arrived == 0) std::this_thread::yield();
  // Comes only after the request has arrived, so that the abort meets a call in progress.
  client.Abort();
  EXPECT_THROW(waiting.get(), OperationCanceledException);
  EXPECT_THROW(client.Get<Echo>("echo"), OperationCanceledException);

  // An aborted client refuses later calls as well, so the timeout needs a new one.
  JsonClient impatient({.BaseAddress = client.Options().BaseAddress, .Timeout = TimeSpan::FromMilliseconds(200)});
  EXPECT_THROW(impatient.Get<Echo>("silent"), TimeoutException);
  while (arrived == 1) std::this_thread::yield();
  // Both requests must have been counted first, as the handler uses a local of this test; the
  // release then lets the handlers return and the server stop.
  release.set_value();
}

TEST_F(HttpClient, DownloadsInPiecesWithProgressAndNoticesAMissingEnd) {
  std::string file(3'000'000, '\0');
  for (std::size_t i = 0; i < file.size(); ++i) file[i] = static_cast<char>(i * 7 % 251);
  site.Server->Get("/api/file", [&](const Request&, Response& response) { response.body = file; });
  site.Server->Get("/api/half", [&](const Request&, Response& response) {
    // Promises ten bytes, sends five and gives up, so the client sees a body shorter than its
    // stated length.
    response.set_content_provider(10, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
      sink.write("12345", 5);
      return false;
    });
  });
  site.Server->Get("/api/missing", [](const Request&, Response& response) {
    response.status = 404;
    response.body = R"({"Message":"There is no such file."})";
  });
  std::string received;
  int pieces = 0;
  const auto receive = [&](std::string_view bytes) {
    received += bytes;
    ++pieces;
  };
  std::pair<std::int64_t, std::int64_t> last;
  client.Download("file", receive, [&](auto done, auto total) { last = {done, total}; });
  // Compared with == inside `EXPECT_TRUE`, so that a failure does not print megabytes.
  EXPECT_TRUE(received == file);
  EXPECT_GT(pieces, 1);
  EXPECT_THAT(last, testing::Pair(3'000'000, 3'000'000));

  received.clear();
  EXPECT_THROW(client.Download("half", receive), HttpRequestException);
  EXPECT_THAT([&] { client.Download("missing", receive); },
              ThrowsMessage<InvalidOperationException>("There is no such file."));
  // A download cut short hands over what came; an error's own body is no part of the file.
  EXPECT_EQ(received, "12345");
}

TEST_F(HttpClient, WhatTheReceiverThrowsEndsTheDownload) {
  site.Server->Get("/api/endless", [](const Request&, Response& response) {
    response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
      const std::string piece(65536, 'x');
      // Goes on until a write fails, which happens once the client has closed the connection.
      return sink.write(piece.data(), piece.size());
    });
  });
  std::int64_t received = 0;
  const auto giveUp = [&](std::string_view bytes) {
    received += std::ssize(bytes);
    if (received > 1'000'000) throw IOException("Enough.");
  };
  EXPECT_THAT([&] { client.Download("endless", giveUp); }, ThrowsMessage<IOException>("Enough."));
  // The same client must still work after its receiver threw.
  EXPECT_EQ(client.Get<Echo>("echo")->Method, "GET");
}

}  // namespace
}  // namespace Zendra::Commons::System
