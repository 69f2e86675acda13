#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/assets/asset.h"
#include "platform/assets/data.h"
#include "platform/ui/text/font.h"

namespace Zendra::Vantorra::Platform {

class Sprite;

struct TextStyle {
  std::shared_ptr<Font> Typeface;
  float Size = 36;
  Color Fill;
  /// This and the line height are fractions of the size.
  float Outline = 0;
  float LineHeight = 1.2f;
  bool Wrap = false;
};
BOOST_DESCRIBE_STRUCT(TextStyle, (), (Typeface, Size, Fill, Outline, LineHeight, Wrap))

/// What the widgets look like by default: the built-in "Kit/Theme".
class Theme final : public Asset {
 public:
  static std::shared_ptr<Theme> Current();

  Color Ink() const { return _ink; }
  Color Disabled() const { return _disabled; }
  /// Null when there is none of that name.
  const TextStyle* FindStyle(const std::string& name) const;
  const TextStyle& DefaultStyle() const { return _styles.at("Default"); }
  const Font& SymbolFont() const { return *_symbolFont; }
  /// Throws for an unknown name.
  char32_t SymbolCode(const std::string& name) const;

  void OnLoaded() override;

 private:
  friend class Sprite;

  Color _ink;
  Color _disabled;
  std::map<std::string, TextStyle> _styles;
  std::shared_ptr<Font> _symbolFont;
  /// The path of a file with lines such as `"sword": F4E5,`.
  std::string _symbolNames;

  std::string _symbolTable;
  std::map<std::pair<std::string, bool>, std::shared_ptr<Sprite>> _symbolSprites;

  BOOST_DESCRIBE_CLASS(Theme, (Asset), (), (), (_ink, _disabled, _styles, _symbolFont, _symbolNames))
};

}  // namespace Zendra::Vantorra::Platform
