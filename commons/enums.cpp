#include "commons/enums.h"

#include "commons/text.h"

namespace Zendra::Commons::System::EnumDetail {

std::string NameOf(std::span<const Member> members, std::int64_t number) {
  for (const Member& member : members) {
    if (member.Number == number) return std::string(member.Name);
  }
  return std::to_string(number);
}

std::optional<std::int64_t> NumberOf(std::span<const Member> members, std::string_view text) {
  text = Trim(text);
  std::optional<std::int64_t> inOtherCase;
  for (const Member& member : members) {
    if (member.Name == text) return member.Number;
    if (!inOtherCase && EqualsIgnoreCase(member.Name, text)) inOtherCase = member.Number;
  }
  if (inOtherCase) return inOtherCase;
  return TryParseNumber<int>(text);
}

}  // namespace Zendra::Commons::System::EnumDetail
