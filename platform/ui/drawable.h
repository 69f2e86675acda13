#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/core/color.h"
#include "platform/graphics/material.h"
#include "platform/ui/drawing/quads.h"
#include "platform/ui/ui_rect.h"

namespace Zendra::Vantorra::Platform {

/// Something that the canvas draws in an object's rectangle.
class Drawable : public UiComponent {
 public:
  Color GetColor() const { return _color; }
  void SetColor(Color color);
  float Alpha() const { return _color.A; }
  void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }
  /// Multiplies the colour: none, {top, bottom}, or {top left, top right, bottom left, bottom right}. In a text it
  /// runs over each letter.
  const std::vector<Color>& GetGradient() const { return _gradient; }
  void SetGradient(std::vector<Color> colors);
  /// Drawn in place of the colour (but for its alpha), which stays as it is: how a button looks disabled.
  void SetStandInColor(std::optional<Color> color);

  /// Null stands for the default one.
  const std::shared_ptr<Material>& GetMaterial() const { return _material; }
  void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

  /// Whatever its alpha.
  bool CatchesPointer() const { return _catchesPointer; }
  void SetCatchesPointer(bool catches) { _catchesPointer = catches; }
  /// How far beyond its rectangle it catches the pointer.
  float Reach() const { return _reach; }

  virtual std::optional<float> PreferredWidth() const { return std::nullopt; }
  virtual std::optional<float> PreferredHeight(float /*width*/) const { return std::nullopt; }

  /// Built again only after a change, which gives them a new `Revision`.
  const QuadList& Quads(const Rect& frame, float pixelsPerUnit);
  std::uint64_t Revision() const { return _revision; }

  void OnLoaded() override;
  void OnDisable() override;
  void OnFieldsAnimated() override { Invalidate(); }

 protected:
  explicit Drawable(bool catchesPointer) : _catchesPointer(catchesPointer) {}

  virtual void Build(QuadList& quads, float pixelsPerUnit) = 0;
  void Invalidate() { _isStale = true; }
  Color ShownColor() const { return _standIn ? _standIn->WithAlpha(_color.A) : _color; }
  CornerTints TintsOf(Color color) const;

 private:
  Color _color;
  std::vector<Color> _gradient;
  std::shared_ptr<Material> _material;
  bool _catchesPointer;
  float _reach = 0;

  std::optional<Color> _standIn;
  QuadList _quads;
  bool _isStale = true;
  float _builtPixelsPerUnit = 0;
  int _builtGeneration = 0;
  std::uint64_t _revision = 0;

  BOOST_DESCRIBE_CLASS(Drawable, (UiComponent), (), (), (_color, _gradient, _material, _catchesPointer, _reach))
};

}  // namespace Zendra::Vantorra::Platform
