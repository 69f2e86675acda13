#pragma once

#include <memory>
#include <string>

#include "platform/ui/drawable.h"
#include "platform/ui/sprite.h"

namespace Zendra::Vantorra::Platform {

/// How a sprite without slices meets a rectangle of another shape.
BOOST_DEFINE_ENUM_CLASS(Scaling, Contain, Cover, Stretch)
/// The side from which a partly filled image grows; the round ones start at the top.
BOOST_DEFINE_ENUM_CLASS(FillOrigin, Left, Right, Bottom, Top, Clockwise, CounterClockwise)

/// A sprite or, when none is authored, a plain rectangle of colour.
class Image final : public Drawable {
 public:
  Image() : Drawable(true) {}

  const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
  /// Given none, it draws nothing.
  void SetSprite(std::shared_ptr<Sprite> sprite);
  void SetSymbol(const std::string& name) { SetSprite(Sprite::OfSymbol(name, _outline)); }
  float FillAmount() const { return _fill; }
  void SetFillAmount(float amount);

  std::optional<float> PreferredWidth() const override;
  std::optional<float> PreferredHeight(float width) const override;

  void Load(const Data& data) override;

 private:
  void Build(QuadList& quads, float pixelsPerUnit) override;
  void AddWhole(QuadList& quads, float pixelsPerUnit) const;
  void AddSlices(QuadList& quads, float pixelsPerUnit) const;
  void CutToFill(QuadList& quads) const;

  std::shared_ptr<Sprite> _sprite;
  std::string _symbol;
  bool _outline = true;
  Scaling _scaling = Scaling::Contain;
  float _sliceScale = 1;
  float _fill = 1;
  FillOrigin _fillFrom = FillOrigin::Left;
  bool _blank = false;

  BOOST_DESCRIBE_CLASS(Image, (Drawable), (), (),
                       (_sprite, _symbol, _outline, _scaling, _sliceScale, _fill, _fillFrom, _blank))
};

/// Any texture, also one that a camera draws into, stretched over the rectangle. Without one it draws nothing.
class TextureImage final : public Drawable {
 public:
  TextureImage() : Drawable(true) {}

  const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
  void SetTexture(std::shared_ptr<Texture> texture);
  const Rect& Uv() const { return _uv; }
  void SetUv(const Rect& uv);

 private:
  void Build(QuadList& quads, float pixelsPerUnit) override;

  std::shared_ptr<Texture> _texture;
  Rect _uv{{0, 0}, {1, 1}};

  BOOST_DESCRIBE_CLASS(TextureImage, (Drawable), (), (), (_texture, _uv))
};

}  // namespace Zendra::Vantorra::Platform
