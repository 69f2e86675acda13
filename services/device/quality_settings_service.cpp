/*
 * Constructing the service sets the engine's target to 30 frames a second, and the two timeout
 * methods each pass one flag to the window.
 */
#include "services/device/quality_settings_service.h"

#include "platform/core/engine.h"
#include "platform/graphics/window.h"

namespace Zendra::Vantorra::Game {

QualitySettingsService::QualitySettingsService() { Engine::Current().SetTargetFrameRate(FrameRate); }

void QualitySettingsService::EnableSleepTimeout() { Window::AllowScreenSleep(true); }

void QualitySettingsService::DisableSleepTimeout() { Window::AllowScreenSleep(false); }

}  // namespace Zendra::Vantorra::Game
