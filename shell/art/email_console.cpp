#include "shell/art/email_console.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <sstream>

#include "commons/net/curl_library.h"
#include "commons/text.h"
#include "platform/assets/assets.h"
#include "platform/assets/register_type.h"

namespace Zendra::Vantorra::Game {
namespace {

constexpr long TimeoutSeconds = 20;

bool IsAddress(const std::string& text) {
  const auto isPlain = [](unsigned char letter) {
    return letter < 128 && (std::isalnum(letter) || std::string_view("@._+-").find(letter) != std::string_view::npos);
  };
  const auto halves = Split(text, '@');
  if (halves.size() != 2 || halves[0].empty() || !std::ranges::all_of(text, isPlain)) return false;
  const auto labels = Split(halves[1], '.');
  return labels.size() > 1 && std::ranges::none_of(labels, [](const auto& label) { return label.empty(); });
}

std::size_t ReadMessage(char* buffer, std::size_t size, std::size_t count, void* message) {
  return static_cast<std::istream*>(message)->read(buffer, static_cast<std::streamsize>(size * count)).gcount();
}

}  // namespace

REGISTER_TYPE(MailSettings);

void EmailConsole::SendMail(const std::string& from, const std::string& to, const std::string& subject,
                            const std::string& body, const std::string& password) {
  if (!IsAddress(to)) return;
  if (!IsAddress(from)) throw ArgumentException("The sender is no mail address.", "from");
  if (subject.find_first_of("\r\n") != subject.npos) throw ArgumentException("A subject has one line.", "subject");
  const auto settings = LoadAsset<MailSettings>("Settings/MailSettings");
  if (!settings || settings->Server.empty()) throw IOException("No mail server is set.");

  std::istringstream message(
      fmt::format("From: <{}>\r\nTo: <{}>\r\nSubject: {}\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n{}\r\n",
                  from, to, subject, ReplaceAll(ReplaceAll(body, "\r", ""), "\n", "\r\n")));
  const auto& curl = Commons::System::Curl();
  const std::unique_ptr<curl_slist, decltype(curl.ListFree)> recipients(curl.ListAppend(nullptr, to.c_str()),
                                                                        curl.ListFree);
  const std::unique_ptr<CURL, decltype(curl.EasyCleanup)> session(curl.EasyInit(), curl.EasyCleanup);
  const auto require = [&](CURLcode result) {
    if (result != CURLE_OK) throw IOException(fmt::format("The mail was not sent: {}", curl.EasyError(result)));
  };
  const auto set = [&](CURLoption option, auto value) { require(curl.EasySetOption(session.get(), option, value)); };
  set(CURLOPT_URL, fmt::format("smtp://{}:{}", settings->Server, settings->Port).c_str());
  set(CURLOPT_USE_SSL, long{CURLUSESSL_ALL});
  set(CURLOPT_USERNAME, from.c_str());
  set(CURLOPT_PASSWORD, password.c_str());
  set(CURLOPT_MAIL_FROM, from.c_str());
  set(CURLOPT_MAIL_RCPT, recipients.get());
  set(CURLOPT_UPLOAD, 1L);
  set(CURLOPT_READFUNCTION, ReadMessage);
  set(CURLOPT_READDATA, static_cast<std::istream*>(&message));
  set(CURLOPT_TIMEOUT, TimeoutSeconds);
  set(CURLOPT_NOSIGNAL, 1L);
  require(curl.EasyPerform(session.get()));
}

}  // namespace Zendra::Vantorra::Game
