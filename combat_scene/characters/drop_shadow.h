#pragma once

#include "foundation/namespaces.h"
#include "platform/core/curve.h"
#include "platform/scene/scene_object.h"
#include "platform/timeline/clip.h"

namespace Zendra::Vantorra::Platform {
class MeshRenderer;
}

namespace Zendra::Vantorra::Game {

/// Keeps a flat mesh on the ground below a model, smaller and fainter the higher that is.
class DropShadow final : public Component {
 public:
  void SetTimelineInfluence(float shadowAmount) { _timelineInfluence = shadowAmount; }

 private:
  void OnEnable() override { _timelineInfluence = 1; }
  void OnStart() override;
  void OnLateUpdate() override;
  void UpdateMesh(float opacityAffects);

  float _baseSize = 1;
  /// The height at which the curves are read at 0; on the ground they are read at 1.
  float _heightFade = 2;
  Ref<SceneObject> _model;
  float _affectsScale = 1;
  Curve _scaleCurve = Curve::Linear();
  float _affectsOpacity = 1;
  Curve _opacityCurve = Curve::Linear();

  Ref<MeshRenderer> _meshHolder;
  float _timelineInfluence = 1;
  int _alpha = -1;

  BOOST_DESCRIBE_CLASS(DropShadow, (Component), (), (),
                       (_baseSize, _heightFade, _model, _affectsScale, _scaleCurve, _affectsOpacity, _opacityCurve))
};

struct ShadowControlBehaviour : ClipBehaviour {
  void OnClipFrame(const ClipFrame& frame) override;

  Ref<DropShadow> Shadow;
  bool ShadowActive = true;
  float ShadowAmount = 1;

  BOOST_DESCRIBE_CLASS(ShadowControlBehaviour, (), (ShadowActive, ShadowAmount), (), ())
};

/// Fades or hides the shadow below the director.
class ShadowControlAsset final : public ClipOf<ShadowControlBehaviour> {
  void Prepare(ShadowControlBehaviour& control, TimelineDirector& director) const override;

  BOOST_DESCRIBE_CLASS(ShadowControlAsset, (ClipAsset), (), (), ())
};

}  // namespace Zendra::Vantorra::Game
