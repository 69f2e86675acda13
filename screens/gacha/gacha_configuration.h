#pragma once

#include <string>

#include "foundation/namespaces.h"
#include "platform/assets/asset.h"

namespace Zendra::Vantorra::Game::Screens {

/// How the gacha screen presents one gacha.
class GachaConfiguration final : public Asset {
 public:
  /// The chest's model.
  std::string GachaAssetId;
  /// Which of the player's balances are shown.
  bool ShowSoftCurrencyInfoResource = false;
  bool ShowHardCurrencyInfoResource = false;
  std::string InfoText;
  /// Whether the row of the possible tokens is shown.
  bool EnableHeroTokens = false;
  /// Which icon stands beside the price.
  bool ShowSoftCurrencyImageCost = false;
  bool ShowHardCurrencyImageCost = false;

  BOOST_DESCRIBE_CLASS(GachaConfiguration, (Asset),
                       (GachaAssetId, ShowSoftCurrencyInfoResource, ShowHardCurrencyInfoResource, InfoText,
                        EnableHeroTokens, ShowSoftCurrencyImageCost, ShowHardCurrencyImageCost),
                       (), ())
};

}  // namespace Zendra::Vantorra::Game::Screens
