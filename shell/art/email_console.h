#pragma once

#include <string>

#include <boost/describe.hpp>

#include "foundation/namespaces.h"
#include "platform/assets/asset.h"

namespace Zendra::Vantorra::Game {

/// "Settings/MailSettings". Without a server, no mail can be sent.
class MailSettings final : public Asset {
 public:
  std::string Server;
  int Port = 587;

  BOOST_DESCRIBE_CLASS(MailSettings, (Asset), (Server, Port), (), ())
};

/// Sends plain mail, for developers. The game itself sends none.
namespace EmailConsole {

/// Logs in as `from`, and only over TLS with a valid certificate. It blocks, and throws IOException when sending
/// fails. A recipient that is no address is ignored; such a sender, or a line break in the subject, is an argument
/// error.
void SendMail(const std::string& from, const std::string& to, const std::string& subject, const std::string& body,
              const std::string& password);
/// Without a password, nothing is sent.
inline void Send(const std::string& /*from*/, const std::string& /*to*/, const std::string& /*subject*/,
                 const std::string& /*body*/) {}

}  // namespace EmailConsole

}  // namespace Zendra::Vantorra::Game
