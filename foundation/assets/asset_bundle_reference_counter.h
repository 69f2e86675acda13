#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/namespaces.h"

namespace Zendra::Vantorra::Game {

/// How many users each bundle has.
class AssetBundleReferenceCounter {
 public:
  void Add(const std::string& bundleName);
  /// Never goes below zero.
  void Subtract(std::string_view bundleName);
  int Get(std::string_view bundleName) const;
  void Clear() { _references.clear(); }
  void PrintReferences() const;

 private:
  struct Entry {
    std::string Name;
    int Count = 0;
  };

  /// In the order in which they were first counted.
  std::vector<Entry> _references;
};

}  // namespace Zendra::Vantorra::Game
