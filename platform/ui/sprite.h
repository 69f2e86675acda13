#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/assets/asset.h"
#include "platform/core/color.h"
#include "platform/graphics/texture.h"
#include "platform/ui/layout/placement.h"
#include "platform/ui/raster/atlas.h"

namespace Zendra::Vantorra::Platform {

/// A picture for the interface: an SVG or PNG file, a symbol of the icon font, or a part of a texture.
///
/// The root of an SVG file may carry data-slice="left top right bottom" (or one number), the borders that do not
/// stretch, and data-tint="shade": then its mid grey takes the image's colour, while black is ink and white stays
/// white, so that one file serves every colour. data-soft="" marks a picture of gradients alone, without edges: it is
/// never rasterised larger than its own size, since the driver enlarges it just as smoothly. data-clear="left top right
/// bottom" marks the insets of a middle that is fully transparent, such as a frame's, which need not be drawn.
class Sprite final : public Asset {
 public:
  static std::shared_ptr<Sprite> FromSvg(std::string text);
  static std::shared_ptr<Sprite> FromPng(std::string_view bytes);
  /// `area` is in pixels from the bottom left corner; by default all.
  static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, std::optional<Rect> area = {},
                                             Vec2 pivot = Vec2(0.5f));
  /// White, by its name in the icon font ("sword"). Throws for an unknown name.
  static std::shared_ptr<Sprite> OfSymbol(const std::string& name, bool isOutlined = true);

  Vec2 Size() const { return _size; }
  Vec2 Pivot() const { return _pivot; }
  const std::optional<Edges>& Slices() const { return _slices; }
  /// Where nothing shows, from data-clear: what covers it may leave it out.
  const std::optional<Edges>& ClearMiddle() const { return _clearMiddle; }
  bool IsShaded() const { return _isShaded; }

  /// The picture in a texture of its own, for materials. Like a file's, it goes to the driver no larger than something
  /// says that it is shown (`Texture::ShownAt`).
  const std::shared_ptr<Texture>& GetTexture() const;
  /// Rasterised to be sharp at that many pixels for each unit of its size.
  AtlasRegion Region(float pixelsPerUnit) const;

  void OnLoaded() override;

 private:
  Bitmap Paint(int longestSide) const;
  Bitmap PaintSymbol(int side) const;

  std::string _symbol;
  Color _color;
  bool _outline = true;
  /// The colour of a disc behind the symbol.
  std::optional<Color> _backing;

  std::uint64_t _source = Atlas::NewSource();
  std::string _svg;
  /// The file: kept in place of its pixels, which are four times as large or more, and read when painted.
  std::string _png;
  mutable std::shared_ptr<Texture> _texture;
  std::optional<Rect> _textureArea;
  Vec2 _size{64};
  Vec2 _pivot{0.5f};
  std::optional<Edges> _slices;
  std::optional<Edges> _clearMiddle;
  bool _isShaded = false;
  bool _isSoft = false;

  BOOST_DESCRIBE_CLASS(Sprite, (Asset), (), (), (_symbol, _color, _outline, _backing))
};

}  // namespace Zendra::Vantorra::Platform
