/*
 * Feeds raw HTTP bytes to the request reader and checks the status or the parsed request, with a
 * small handler in place of the game. StatusFor turns a complete answer into its status and an
 * unfinished request into 0, which lets tables of cases tell a refusal made early from one that
 * waits for more bytes. The last test drives the reader itself, one byte at a time.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <optional>
#include <string>

#include "commons/errors.h"
#include "local_server/http/request_reader.h"

namespace Zendra::Vantorra::Server {
namespace {

// Requests must name this port in their Host field to be served.
constexpr int Port = 8123;
const std::string Host = fmt::format("Host: 127.0.0.1:{}\r\n", Port);

/// The status, or 0 for a request that is not yet whole.
int StatusFor(const std::string& bytes) {
  const auto answer = AnswerBytes(bytes, Port, [](const Request& request) {
    return Answer{.Body = fmt::format("{} {} {}", request.Method, request.Path, request.Body.size())};
  });
  return answer ? answer->Status : 0;
}

// Makes header lines of exactly the given size. The name, the colon, the space and the line end
// take 11 bytes, so a size of 100 leaves 89 for the value. A size below 11 would wrap around.
std::string Fields(std::size_t count, std::size_t size) {
  std::string fields;
  for (std::size_t field = 0; field < count; ++field) {
    fields += fmt::format("X-{:05}: {}\r\n", field, std::string(size - 11, 'a'));
  }
  return fields;
}

TEST(RequestReader, TheHeadIsBoundedAsAWholeAndSoIsTheFramingOfAChunkedBody) {
  // Neither the blank line nor a body is included in get, so that cases can add further fields.
  const std::string get = "GET /health HTTP/1.1\r\n" + Host, chunked = get + "Transfer-Encoding: chunked\r\n\r\n";
  // So that the head comes to the limit exactly with fields of 100 bytes and its blank line.
  const std::size_t room = RequestLimits::Head - get.size() - 2;
  std::string chunks, endless;
  // Each chunk takes 6 bytes to carry 1. All 20,000 make a body of only 20,000 bytes but 100,000
  // bytes of framing, while the first 6,000 bytes are 1,000 whole chunks.
  for (int chunk = 0; chunk < 20'000; ++chunk) chunks += "1\r\na\r\n";
  // The first case fills the head to its last byte: the name, then a colon and line end of 3
  // bytes, take up the rest of the room. The second is one byte longer. Chunk sizes are
  // hexadecimal, so 400000 is 4,194,304 bytes, which must equal RequestLimits::Body for these
  // cases to hold. The last case lacks its final line end and stays unanswered.
  const std::pair<std::string, int> cases[] = {
      {get + Fields(room / 100, 100) + std::string(room % 100 - 3, 'X') + ":\r\n\r\n", 200},
      {get + Fields(room / 100, 100) + std::string(room % 100 - 2, 'X') + ":\r\n\r\n", 431},
      {get + Fields(700, 100) + "\r\n", 431},
      {get + Fields(700, 100), 431},
      {get + "X: " + std::string(65'535, 'a') + "\r\n\r\n", 431},
      {chunked + "0\r\nX: " + std::string(65'535, 'a') + "\r\n\r\n", 431},
      {chunked + "0\r\n" + Fields(100, 100) + "\r\n", 200},
      {chunked + "0\r\n" + Fields(700, 100) + "\r\n", 431},
      {chunked + std::string(100'000, '0'), 431},
      {chunked + "5;" + std::string(100'000, 'a'), 431},
      {chunked + chunks.substr(0, 6'000) + "0\r\n\r\n", 200},
      {chunked + chunks + "0\r\n\r\n", 431},
      {"GET /" + std::string(RequestLimits::Target - 1, 'x') + " HTTP/1.1\r\n" + Host + "\r\n", 200},
      {"GET /" + std::string(RequestLimits::Target, 'x') + " HTTP/1.1\r\n" + Host + "\r\n", 414},
      {"GET /" + std::string(20'000, 'x'), 414},
      {chunked + fmt::format("{:x}\r\n", RequestLimits::Body + 1), 413},
      {chunked + "400000\r\n" + std::string(RequestLimits::Body, 'b') + "\r\n1\r\nb\r\n0\r\n\r\n", 413},
      {chunked + "400000\r\n" + std::string(RequestLimits::Body, 'b') + "\r\n0\r\n\r\n", 200},
      {"nonsense\r\n\r\n", 400},
      {chunked + "0\r\n", 0},
  };
  for (const auto& [bytes, status] : cases) EXPECT_EQ(StatusFor(bytes), status) << bytes.substr(0, 80);
}

TEST(RequestReader, OnlyARequestThatNamesThisServerAndComesFromNoPageIsServed) {
  const std::pair<std::string, int> cases[] = {
      {Host, 200},
      {fmt::format("Host: LOCALHOST:{}\r\n", Port), 200},
      {fmt::format("host:  localhost:{} \r\n", Port), 200},
      {"", 421},
      {fmt::format("Host: rebound.example:{}\r\n", Port), 421},
      {fmt::format("Host: 127.0.0.1:{}\r\n", Port + 1), 421},
      {fmt::format("Host: 127.0.0.1:0{}\r\n", Port), 421},
      {"Host: 127.0.0.1\r\n", 421},
      {fmt::format("Host: [::1]:{}\r\n", Port), 421},
      {Host + Host, 421},
      {Host + "Origin: http://rebound.example\r\n", 403},
      {Host + "Origin: null\r\n", 403},
      {Host + "Sec-Fetch-Site: cross-site\r\n", 403},
  };
  for (const auto& [headers, status] : cases) {
    EXPECT_EQ(StatusFor("GET /health HTTP/1.1\r\n" + headers + "\r\n"), status) << headers;
    // Refused before the body is read.
    EXPECT_EQ(StatusFor("POST /auth HTTP/1.1\r\n" + headers + "Content-Length: 10\r\n\r\n"), status == 200 ? 0 : status)
        << headers;
  }
  // Port 80 is the default of HTTP, so here the Host field may leave it out.
  EXPECT_EQ(AnswerBytes("GET /health HTTP/1.1\r\nHost: localhost\r\n\r\n", 80, [](const Request&) { return Answer{}; })
                ->Status,
            200);
}

TEST(RequestReader, WhatTheHandlerThrowsBecomesItsAnswer) {
  // The path loses its leading slash and is decoded. In the query %41 becomes A and the plus sign
  // a space. The scheme is written in lower case with spare spaces around the token, which must
  // not matter.
  const std::string request = "POST /a%20b?x=1&y=%41+B HTTP/1.1\r\n" + Host + "Authorization: bearer  t0k \r\n" +
                              "Content-Length: 4\r\n\r\nbody";
  const auto answer = AnswerBytes(request, Port, [](const Request& request) {
    EXPECT_EQ(request.Method, "POST");
    EXPECT_EQ(request.Path, "a b");
    EXPECT_EQ(request.Query, (std::map<std::string, std::string>{{"x", "1"}, {"y", "A B"}}));
    EXPECT_EQ(request.BearerToken, "t0k");
    EXPECT_EQ(request.Body, "body");
    return Answer{.Status = 201};
  });
  EXPECT_EQ(answer->Status, 201);
  // An exception of the program's own carries its status. Other exceptions, and even a thrown
  // number, become a 500.
  const std::pair<std::function<void()>, int> failures[] = {{[] { throw ForbiddenException("no"); }, 403},
                                                            {[] { throw std::length_error("long"); }, 500},
                                                            {[] { throw 5; }, 500}};
  for (const auto& [fail, status] : failures) {
    // Each fail throws, so abort is not reached. It is there because the lambda must not end
    // without an Answer.
    EXPECT_EQ(AnswerBytes(request, Port, [&](const Request&) -> Answer { fail(), std::abort(); })->Status, status);
  }
}

TEST(RequestReader, AChunkedBodyMayComeAByteAtATime) {
  const std::string head = "POST /name HTTP/1.1\r\n" + Host + "Transfer-Encoding: chunked\r\n\r\n";
  // A size of 00 also ends the body, and neither a chunk's extension nor a trailing field becomes
  // part of the content.
  const std::pair<std::string, std::string> bodies[] = {{"0\r\n\r\n", ""},
                                                        {"00\r\n\r\n", ""},
                                                        {"3\r\nAnn\r\n0\r\n\r\n", "Ann"},
                                                        {"1;x=y\r\nA\r\n0\r\nZ: 1\r\n\r\n", "A"}};
  for (const auto& [body, content] : bodies) {
    RequestReader reader(Port);
    const std::string bytes = head + body;
    // Each byte but the last must leave the reader waiting, so it may report Done neither early
    // nor late.
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i)
      ASSERT_EQ(reader.Take(bytes.substr(i, 1)), RequestReader::Progress::Reading) << body << " at " << i;
    ASSERT_EQ(reader.Take(bytes.substr(bytes.size() - 1)), RequestReader::Progress::Done) << body;
    EXPECT_EQ(reader.TakeRequest().Body, content);
  }
}

}  // namespace
}  // namespace Zendra::Vantorra::Server
