/*
 * Loads the shared look of the widgets and answers lookups of text styles and icon codes from it.
 * OnLoaded refuses incomplete content, so the accessors can use the default style and the icon
 * font without checking.
 */
#include "platform/ui/theme.h"

#include <fmt/format.h>

#include <charconv>

#include "platform/assets/assets.h"
#include "platform/assets/register_type.h"

namespace Zendra::Vantorra::Platform {

REGISTER_TYPE(Theme);

std::shared_ptr<Theme> Theme::Current() {
  auto theme = LoadAsset<Theme>("Kit/Theme");
  if (!theme) throw ContentException("Kit/Theme is missing");
  return theme;
}

const TextStyle* Theme::FindStyle(const std::string& name) const {
  const auto found = _styles.find(name);
  return found == _styles.end() ? nullptr : &found->second;
}

char32_t Theme::SymbolCode(const std::string& name) const {
  // With its quotes in the key, "sword" cannot match inside "longsword".
  const std::string key = fmt::format("\"{}\": ", name);
  const std::size_t found = _symbolTable.find(key);
  if (found == std::string::npos) throw ContentException(fmt::format("there is no symbol \"{}\"", name));
  std::uint32_t code = 0;
  // Reading as hexadecimal stops at the comma, so "F4E5," becomes 0xF4E5.
  std::from_chars(_symbolTable.data() + found + key.size(), _symbolTable.data() + _symbolTable.size(), code, 16);
  return code;
}

void Theme::OnLoaded() {
  // A file without a value and an empty one both end as an empty table, refused below.
  _symbolTable = SystemOf<Assets>().ReadFile(_symbolNames).value_or("");
  if (!_symbolFont || _symbolTable.empty()) throw ContentException("the symbols' font or names are missing");
  if (!FindStyle("Default")) throw ContentException("the style \"Default\" is missing");
  for (const auto& [name, style] : _styles) {
    if (!style.Typeface) throw ContentException(fmt::format("the style \"{}\" has no typeface", name));
  }
}

}  // namespace Zendra::Vantorra::Platform
