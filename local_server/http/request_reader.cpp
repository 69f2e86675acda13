#include "local_server/http/request_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <exception>
#include <string>
#include <utility>

#include "commons/text.h"

namespace Zendra::Vantorra::Server {
namespace {

namespace beast = boost::beast;
namespace http = beast::http;

/// As much as a connection reads at a time. Bytes are parsed in pieces of this size however they come, so that the
/// framing's bound is checked before the parser holds more than this beyond it.
constexpr std::size_t ReadPiece = 16384;
/// A method, a space, a space and the version, beside the target.
constexpr std::size_t RequestLineRoom = 32;
constexpr std::size_t ShortestChunkedEnd = 5;

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

/// A "%" that begins no escape is kept as it is.
std::string Decode(std::string_view text, bool isForm) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int high = i + 2 < text.size() ? HexDigit(text[i + 1]) : -1, low = high < 0 ? -1 : HexDigit(text[i + 2]);
    if (text[i] == '%' && low >= 0) {
      result += static_cast<char>(high * 16 + low);
      i += 2;
    } else {
      result += isForm && text[i] == '+' ? ' ' : text[i];
    }
  }
  return result;
}

Request Translate(http::request<http::string_body>& source) {
  constexpr std::string_view Scheme = "bearer ";
  const std::string_view target = source.target();
  const std::size_t question = std::min(target.find('?'), target.size());
  Request request{.Method = std::string(source.method_string()),
                  .Path = Decode(target.substr(target.starts_with('/'), question - target.starts_with('/')), false),
                  .Body = std::move(source.body())};
  if (question < target.size()) {
    for (const std::string& pair : Split(target.substr(question + 1), '&')) {
      if (pair.empty()) continue;
      const std::size_t equals = std::min(pair.find('='), pair.size());
      request.Query.emplace(Decode(pair.substr(0, equals), true),
                            Decode(pair.substr(std::min(equals + 1, pair.size())), true));
    }
  }
  const std::string_view authorization = source[http::field::authorization];
  if (ToLower(authorization.substr(0, Scheme.size())) == Scheme) {
    request.BearerToken = Trim(authorization.substr(Scheme.size()));
  }
  return request;
}

}  // namespace

struct RequestReader::Parser {
  Parser() {
    // Our own count of the head is the one that holds; the parser's counts only what it is handed at once.
    Message.header_limit(RequestLimits::Head + ReadPiece);
    Message.body_limit(RequestLimits::Body);
    Message.eager(true);
  }

  http::request_parser<http::string_body> Message;
  beast::flat_buffer Unread;
};

RequestReader::RequestReader(int port) : _port(port), _parser(std::make_unique<Parser>()) {}

RequestReader::~RequestReader() = default;

RequestReader::Progress RequestReader::Take(std::string_view bytes) {
  while (!bytes.empty() && _progress == Progress::Reading) {
    const std::string_view piece = bytes.substr(0, ReadPiece);
    bytes.remove_prefix(piece.size());
    try {
      Parse(piece);
    } catch (const std::exception&) {
      // The parser throws for a field that it cannot hold, and it may run out of memory.
      Refuse(HeadSize() > RequestLimits::Head ? 431 : 400);
    }
  }
  return _progress;
}

void RequestReader::Parse(std::string_view piece) {
  auto& [message, unread] = *_parser;
  unread.commit(boost::asio::buffer_copy(unread.prepare(piece.size()), boost::asio::buffer(piece)));
  while (unread.size() > 0 && !message.is_done()) {
    // The parser asserts that, once it has read a chunked body's last chunk line, the next call brings two bytes more
    // than it had: so it is handed no less than the shortest end of a body, "0\r\n\r\n", which anything still to come
    // before the end of the request holds at least.
    if (message.is_header_done() && message.chunked() && unread.size() < ShortestChunkedEnd) break;
    beast::error_code error;
    const std::size_t used = message.put(unread.data(), error);
    unread.consume(used);
    _consumed += used;
    if (error == http::error::need_more || (!error && used == 0)) break;
    if (error == http::error::body_limit) return Refuse(413);
    if (error == http::error::header_limit) return Refuse(431);
    if (error) return Refuse(400);
  }
  if (!message.is_header_done() && _consumed == 0) {
    // The request line is still unread: it may not wait for the whole head to be found too long.
    const std::string_view line(static_cast<const char*>(unread.data().data()), unread.size());
    if (std::min(line.find('\n'), line.size()) > RequestLimits::Target + RequestLineRoom) return Refuse(414);
  }
  if (HeadSize() > RequestLimits::Head) return Refuse(431);
  if (message.is_header_done() && !std::exchange(_isHeadChecked, true)) {
    if (const int status = CheckHead()) return Refuse(status);
  }
  if (message.is_done()) _progress = Progress::Done;
}

std::size_t RequestReader::HeadSize() const {
  // Until the request is whole, what the parser leaves unread is framing: it takes every byte of a body that it is
  // given. After, it is what the peer sent beyond its request.
  const auto& [message, unread] = *_parser;
  return _consumed + (message.is_done() ? 0 : unread.size()) - message.get().body().size();
}

int RequestReader::CheckHead() const {
  const auto& head = _parser->Message.get();
  if (head.target().size() > RequestLimits::Target) return 414;
  // A page in a browser tells where it comes from; the game's own client never does.
  if (head.count(http::field::origin) > 0 || head.count("Sec-Fetch-Site") > 0) return 403;
  // Any name may be made to point at the loopback address, so a request must name ours, port and all.
  if (head.count(http::field::host) != 1) return 421;
  const std::string host = ToLower(Trim(head[http::field::host]));
  for (const char* name : {"127.0.0.1", "localhost"}) {
    if (host == fmt::format("{}:{}", name, _port) || (_port == 80 && host == name)) return 0;
  }
  return 421;
}

void RequestReader::Refuse(int status) {
  _progress = Progress::Refused;
  _refusal = status;
}

bool RequestReader::WantsContinue() const {
  const auto& message = _parser->Message;
  return message.is_header_done() && !message.is_done() &&
         EqualsIgnoreCase(message.get()[http::field::expect], "100-continue");
}

bool RequestReader::IsHeadDone() const { return _parser->Message.is_header_done(); }

std::size_t RequestReader::BodySize() const { return _parser->Message.get().body().size(); }

std::optional<std::size_t> RequestReader::DeclaredBodySize() const {
  const auto& message = _parser->Message;
  if (!message.is_header_done() || message.chunked()) return std::nullopt;
  return static_cast<std::size_t>(message.content_length().value_or(0));
}

unsigned RequestReader::Version() const {
  return _parser->Message.is_header_done() ? _parser->Message.get().version() : 11;
}

Request RequestReader::TakeRequest() { return Translate(_parser->Message.get()); }

Answer Run(const RequestHandler& handler, const Request& request) noexcept {
  try {
    try {
      return handler(request);
    } catch (...) {
      return AnswerFor(std::current_exception());
    }
  } catch (...) {
    // Even the error record could not be made, for want of memory.
    return Answer{.Status = 500};
  }
}

std::optional<Answer> AnswerBytes(std::string_view bytes, int port, const RequestHandler& handler) {
  RequestReader reader(port);
  switch (reader.Take(bytes)) {
    case RequestReader::Progress::Reading: return std::nullopt;
    case RequestReader::Progress::Refused: return AnswerFor(reader.Refusal());
    case RequestReader::Progress::Done: break;
  }
  return Run(handler, reader.TakeRequest());
}

}  // namespace Zendra::Vantorra::Server
