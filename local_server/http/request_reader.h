#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "local_server/http/message.h"

namespace Zendra::Vantorra::Server {

/// What the server runs for each request that it reads whole. It may throw: what it throws becomes the answer.
using RequestHandler = std::function<Answer(const Request&)>;

/// What one request may hold.
struct RequestLimits {
  /// The request line, every header field, and the framing of a chunked body: its chunk-size lines, their extensions
  /// and its trailer. All are counted together, however they are spread.
  static constexpr std::size_t Head = 64 << 10;
  static constexpr std::size_t Target = 8192;
  static constexpr std::size_t Body = 4 << 20;
};

/// Reads one request from the bytes that a peer sends, and refuses it as soon as it breaks a limit, names another host
/// or comes from a page in a browser. Nothing that a peer sends makes it throw.
class RequestReader {
 public:
  enum class Progress { Reading, Done, Refused };

  /// `port` is the one that the server listens on, which the request's Host must name.
  explicit RequestReader(int port);
  RequestReader(const RequestReader&) = delete;
  ~RequestReader();

  /// Takes the next bytes that the peer sent. Once the request is whole or refused, what follows is ignored.
  Progress Take(std::string_view bytes);
  Progress State() const { return _progress; }

  /// Once the head is read, whether the peer waits to be told to send its body.
  bool WantsContinue() const;
  bool IsHeadDone() const;
  /// The body's bytes so far.
  std::size_t BodySize() const;
  /// Once the head is read: the length that it gives the body, or nothing when the body is chunked.
  std::optional<std::size_t> DeclaredBodySize() const;

  /// Of a refused request: 400, 403, 413, 414, 421 or 431.
  int Refusal() const { return _refusal; }
  /// The HTTP version for the answer, as 10 or 11.
  unsigned Version() const;
  /// Of a request that is done; once only.
  Request TakeRequest();

 private:
  struct Parser;

  void Parse(std::string_view piece);
  void Refuse(int status);
  /// The bytes taken so far that are neither body nor yet read past: the head, or the chunked framing.
  std::size_t HeadSize() const;
  /// Of a head that is whole: the status that refuses it, or 0.
  int CheckHead() const;

  int _port;
  std::unique_ptr<Parser> _parser;
  std::size_t _consumed = 0;
  Progress _progress = Progress::Reading;
  bool _isHeadChecked = false;
  int _refusal = 0;
};

/// Runs the handler: whatever it throws becomes an answer.
Answer Run(const RequestHandler& handler, const Request& request) noexcept;

/// What a server on `port` answers a peer that sent these bytes and then waited: the handler's answer, the refusal,
/// or nothing while the request is not whole. It reads them as a connection does, without a socket or a thread.
std::optional<Answer> AnswerBytes(std::string_view bytes, int port, const RequestHandler& handler);

}  // namespace Zendra::Vantorra::Server
