/*
 * Breaks a text into lines, shrinks them to the room there is and draws them as glyph quads.
 * `Letters` parses the text, `Break` lays it out at a given size, and `FitInto` tries sizes until
 * one will do and keeps the result for `Build` and `ShownFontSize`. A change of text or shape
 * drops both kept results through `Reshape`. Layout widths and offsets are counted in font sizes,
 * so they become units only when multiplied by the size.
 */
#include "platform/ui/label.h"

#include <limits>

#include "platform/assets/register_type.h"
#include "platform/ui/theme.h"

namespace Zendra::Vantorra::Platform {

namespace {

constexpr float SmallestShrink = 0.5f;
constexpr float ShrinkStep = 0.94f;
constexpr int LargestGlyphSize = 256;
/// The outline sits this much lower than its letter, as a fraction of its width, which reads as a slight shadow.
constexpr float OutlineDrop = 0.25f;
/// So that a text always fits the rectangle that was made to its measure.
constexpr float Tolerance = 0.05f;
constexpr float Unlimited = std::numeric_limits<float>::infinity();

}  // namespace

REGISTER_TYPE(Label);

void Label::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  Reshape();
}

void Label::SetFontSize(float size) {
  _size = size;
  Reshape();
}

void Label::SetAlignment(Alignment align) {
  _align = align;
  Reshape();
}

void Label::SetWrap(bool wrap) {
  _wrap = wrap;
  Reshape();
}

float Label::ShownFontSize() const { return FitInto(Area().Size() - _padding.Total()).Size; }

std::optional<float> Label::PreferredWidth() const {
  return (Break(Unlimited, _size).Width + 2 * _outline) * _size + _padding.Total().x;
}

std::optional<float> Label::PreferredHeight(float width) const {
  return Break(width - _padding.Total().x, _size).Lines.size() * _lineHeight * _size + _padding.Total().y;
}

void Label::Load(const Data& data) {
  const auto theme = Theme::Current();
  const bool hasStyle = data.IsRecord() && data.Has("Style");
  const TextStyle* style = hasStyle ? theme->FindStyle(data["Style"].As<std::string>()) : &theme->DefaultStyle();
  if (!style) data["Style"].Fail("unknown style");
  // The style goes first, so that the fields read after it override it.
  Apply(*style);
  if (data.IsText()) return Read(data, _text);
  Drawable::Load(data);
}

// An animation that only fades the text must not make it break and lay out anew.
void Label::OnFieldsAnimated() {
  Invalidate();
  if (std::exchange(_animatedSize, _size) != _size) Reshape();
}

void Label::Apply(const TextStyle& style) {
  _font = style.Typeface;
  _size = style.Size;
  _outline = style.Outline;
  _lineHeight = style.LineHeight;
  _wrap = style.Wrap;
  SetColor(style.Fill);
}

void Label::Reshape() {
  _letters.reset();
  _fitted.reset();
  Invalidate();
  InvalidateLayout();
}

const Font& Label::Typeface() const {
  if (!_font) _font = Theme::Current()->DefaultStyle().Typeface;
  return *_font;
}

const std::vector<Letter>& Label::Letters() const {
  if (!_letters) _letters = ParseRichText(_text);
  return *_letters;
}

TextLayout Label::Break(float width, float size) const {
  // Turns units into font sizes: a width of 360 at size 36 with an outline of 0.1 leaves 10 - 0.2,
  // so about 9.8.
  return TextLayout::Of(Letters(), Typeface(), _wrap ? (width + Tolerance) / size - 2 * _outline : Unlimited);
}

const Label::Fitted& Label::FitInto(Vec2 room) const {
  if (_fitted && _fitted->Room == room) return *_fitted;
  for (float size = _size;; size *= ShrinkStep) {
    TextLayout layout = Break(room.x, size);
    // Height runs from the top of the first line's capitals to the last baseline: at size 20,
    // three lines of height 1.2 with capitals of 0.7 need 20 * (2.4 + 0.7) = 62.
    const Vec2 needed =
        size * Vec2(layout.Width + 2 * _outline, (layout.Lines.size() - 1) * _lineHeight + Typeface().CapHeight());
    // A split word counts as not fitting, so the text shrinks before a word is broken.
    const bool fits = needed.x <= room.x + Tolerance && needed.y <= room.y + Tolerance && !layout.SplitsWord;
    // Stops when the next step would reach half the size: from 36 the last try is about 18.2, and
    // its layout is used even if it overflows.
    if (fits || !_shrink || size * ShrinkStep <= _size * SmallestShrink) {
      if (fits && FractionOf(_align).x == 0.5f) Balance(layout, size);
      return _fitted.emplace(room, size, std::move(layout));
    }
  }
}

// Centred lines look best at about one length, without a last word left alone.
void Label::Balance(TextLayout& layout, float size) const {
  // Narrows step by step while the number of lines holds. Each pass must come out strictly
  // narrower, or the loop would not end.
  while (_wrap && layout.Lines.size() > 1 && layout.Width > 1) {
    TextLayout narrower = Break(layout.Width * size * ShrinkStep, size);
    if (narrower.Lines.size() > layout.Lines.size() || narrower.SplitsWord || narrower.Width >= layout.Width) return;
    layout = std::move(narrower);
  }
}

void Label::Build(QuadList& quads, float pixelsPerUnit) {
  if (_text.empty() || _size <= 0) return;
  const Rect inner = _padding.Inside(quads.Frame);
  const auto& [room, size, layout] = FitInto(inner.Size);
  const Font& font = Typeface();
  const auto& letters = Letters();
  const int pixelSize = std::min(Atlas::RasterSize(size * pixelsPerUnit), LargestGlyphSize);
  // Glyphs are drawn at a raster size with an upper limit; scaling their pixels back keeps the
  // text at its exact size. 36 units over 72 pixels make 0.5.
  const float unitsPerPixel = size / pixelSize;
  const Vec2 align = FractionOf(_align);
  const float lineHeight = _lineHeight * size;
  const float top = inner.Max().y - (room.y - layout.Lines.size() * lineHeight) * (1 - align.y);
  const Color color = ShownColor();

  const auto addLetters = [&](int outline, const auto& tintsOf) {
    // Capitals are centred in their line.
    float baseline = top - (lineHeight + font.CapHeight() * size) / 2 - outline * unitsPerPixel * OutlineDrop;
    for (const TextLayout::Line& line : layout.Lines) {
      const float left = inner.Min.x + _outline * size + (room.x - (line.Width + 2 * _outline) * size) * align.x;
      for (std::size_t i = line.Begin; i < line.End; ++i) {
        const AtlasRegion& glyph = font.Region(letters[i].Code, pixelSize, outline);
        const Vec2 pen(left + layout.Offsets[i] * size, baseline);
        // Glyph offsets count downward from the pen while y grows upward, hence the minus signs,
        // and the height comes off to reach the lower corner.
        const Rect area{pen + Vec2(glyph.Offset.x, -glyph.Offset.y - glyph.Size.y) * unitsPerPixel,
                        Vec2(glyph.Size) * unitsPerPixel};
        quads.Add(area, glyph.Page, glyph.Uv, tintsOf(letters[i]), area);
      }
      baseline -= lineHeight;
    }
  };
  // The outlines get a pass of their own beneath the letters, or one letter's outline would cover
  // its neighbour.
  if (_outline > 0) {
    Vec4 ink = (_outlineColor ? *_outlineColor : Theme::Current()->Ink()).ToVec4();
    ink.a *= color.A;
    addLetters(std::max(1, static_cast<int>(std::lround(_outline * pixelSize))),
               [&](const Letter&) { return CornerTints{ink, ink, ink, ink}; });
  }
  // A tag's tint replaces the colour but takes the label's alpha, so a fade reaches tagged letters
  // too.
  addLetters(
      0, [&](const Letter& letter) { return TintsOf(letter.Tint ? Color::FromVec4({*letter.Tint, color.A}) : color); });
}

}  // namespace Zendra::Vantorra::Platform
