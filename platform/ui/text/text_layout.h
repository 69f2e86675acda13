#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zendra::Vantorra::Platform {

class Font;

struct Letter {
  char32_t Code = 0;
  /// Set inside a colour tag.
  std::optional<glm::vec3> Tint;
};

/// Decodes UTF-8 and applies `<color=#rgb>`, `<color=#rrggbb>` and `</color>`. Anything else stays text.
std::vector<Letter> ParseRichText(std::string_view text);

/// The text as the player reads it.
std::string WithoutTags(std::string_view text);

/// Letters broken into lines. Lengths are fractions of the type size.
struct TextLayout {
  struct Line {
    std::size_t Begin = 0;
    std::size_t End = 0;
    float Width = 0;
  };

  std::vector<Line> Lines;
  /// Each letter's distance from the start of its line.
  std::vector<float> Offsets;
  float Width = 0;
  /// Whether a word had to be cut because it is wider than a line.
  bool SplitsWord = false;

  static TextLayout Of(const std::vector<Letter>& letters, const Font& font, float maxWidth);
};

}  // namespace Zendra::Vantorra::Platform
