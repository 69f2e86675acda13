/*
 * Fades the sky out over a map that is ready and puts it back to opaque otherwise, asking the
 * service for HasMap and IsLoading afresh each frame.
 */
#include "screens/labyrinth/labyrinth_curtain.h"

#include <algorithm>

#include "platform/assets/register_type.h"
#include "platform/core/engine.h"
#include "screens/labyrinth/labyrinth_service.h"

namespace Zendra::Vantorra::Game::Screens {

REGISTER_TYPE(LabyrinthCurtain);

void LabyrinthCurtain::OnWake() {
  _leaveClick = _leaveButton->OnClick.Subscribe([this] { _labyrinthService->Leave(); });
  _backAtRoot = _backKey->OnBackAtRoot.Subscribe([this] {
    if (_labyrinthService->HasMap()) _labyrinthService->Leave();
  });
}

void LabyrinthCurtain::OnLateUpdate() {
  const bool hasMap = _labyrinthService->HasMap();
  const bool isLoading = _labyrinthService->IsLoading();
  // With 0.3 seconds, a frame of 0.03 takes off 0.1.
  _sky->SetAlpha(hasMap && !isLoading ? std::max(_sky->Alpha() - Time().Delta / _openingSeconds, 0.0f) : 1);
  _sky->Owner().SetActive(_sky->Alpha() > 0);
  // HasMap may change midway through a load, so the islands and button wait for its end.
  if (isLoading) return;
  _islands->SetActive(!hasMap);
  _leaveButton->Owner().SetActive(hasMap);
}

}  // namespace Zendra::Vantorra::Game::Screens
