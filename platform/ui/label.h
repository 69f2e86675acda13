/*
 * Holds a text's settings beside two results worked out from them on demand, the parsed letters
 * and the fitted layout. Const readers such as `ShownFontSize` may fill these, which is why they
 * are mutable. `Reshape` empties both, so code that changes a setting they rest on has to call it.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/drawable.h"
#include "platform/ui/text/font.h"
#include "platform/ui/text/text_layout.h"

namespace Zendra::Vantorra::Platform {

struct TextStyle;

/// A text, with `<color=#...>` tags. It shrinks when it does not fit its rectangle.
class Label final : public Drawable {
 public:
  Label() : Drawable(false) {}

  const std::string& Text() const { return _text; }
  void SetText(std::string text);
  float FontSize() const { return _size; }
  void SetFontSize(float size);
  void SetAlignment(Alignment align);
  void SetWrap(bool wrap);
  /// The size that is left after shrinking.
  float ShownFontSize() const;
  /// Its style's, unless the content gives another.
  const Font& Typeface() const;

  std::optional<float> PreferredWidth() const override;
  std::optional<float> PreferredHeight(float width) const override;

  void Load(const Data& data) override;
  void OnFieldsAnimated() override;

 private:
  struct Fitted {
    Vec2 Room{0};
    float Size = 0;
    TextLayout Layout;
  };

  void Build(QuadList& quads, float pixelsPerUnit) override;
  void Apply(const TextStyle& style);
  void Reshape();
  const std::vector<Letter>& Letters() const;
  TextLayout Break(float width, float size) const;
  void Balance(TextLayout& layout, float size) const;
  // The result holds until another room is asked for or `Reshape` runs.
  const Fitted& FitInto(Vec2 room) const;

  std::string _text;
  std::string _style;
  // Null until a style or the content sets it, or `Typeface` falls back on the theme's default.
  mutable std::shared_ptr<Font> _font;
  float _size = 36;
  // A fraction of the font size, added on each side of a line.
  float _outline = 0;
  std::optional<Color> _outlineColor;
  float _lineHeight = 1.2f;
  Alignment _align = Alignment::Center;
  Edges _padding;
  bool _wrap = false;
  bool _shrink = true;

  // The size at the last `OnFieldsAnimated`. It starts at 0, so the first call with a real size
  // lays out anew.
  float _animatedSize = 0;
  mutable std::optional<std::vector<Letter>> _letters;
  mutable std::optional<Fitted> _fitted;

  BOOST_DESCRIBE_CLASS(Label, (Drawable), (), (),
                       (_text, _style, _font, _size, _outline, _outlineColor, _lineHeight, _align, _padding, _wrap,
                        _shrink))
};

}  // namespace Zendra::Vantorra::Platform
