#pragma once

#include <boost/describe.hpp>
#include <concepts>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/assets/authored.h"

namespace Zendra::Vantorra::Platform {

/// Content that is loaded once and shared, as std::shared_ptr: settings, sprites, materials, clips. A field of such
/// a pointer is authored as a path, or in place as {"Type": "ClassName", ...}; "Type" defaults to the field's class.
class Asset : public Authored {
 public:
  /// The last part of its path; empty for one that was authored in place.
  const std::string& AssetName() const { return _assetName; }
  void SetAssetName(std::string name) { _assetName = std::move(name); }

 private:
  std::string _assetName;

  BOOST_DESCRIBE_CLASS(Asset, (), (), (), ())
};

namespace Detail {
/// The class of asset that a caller asks for.
struct AssetKind {
  const std::type_info& Type;
  bool (*Accepts)(const Asset&);

  template <class T>
  static AssetKind Of() {
    return {typeid(T), [](const Asset& asset) { return dynamic_cast<const T*>(&asset) != nullptr; }};
  }
};

std::shared_ptr<Asset> ReadAsset(const Data& data, const AssetKind& kind);
}  // namespace Detail

template <std::derived_from<Asset> T>
void Read(const Data& data, std::shared_ptr<T>& value) {
  value = std::dynamic_pointer_cast<T>(Detail::ReadAsset(data, Detail::AssetKind::Of<T>()));
}

}  // namespace Zendra::Vantorra::Platform
