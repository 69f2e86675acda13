/*
 * Keeps a user count for each bundle name in a list that is searched from the front. Add creates a
 * missing entry with 1, while Subtract and Get treat a missing name as having no users.
 */
#include "foundation/assets/asset_bundle_reference_counter.h"

#include <algorithm>
#include <functional>

#include <fmt/format.h>

#include "foundation/core/log.h"

namespace Zendra::Vantorra::Game {

void AssetBundleReferenceCounter::Add(const std::string& bundleName) {
  const auto entry = std::ranges::find(_references, bundleName, &Entry::Name);
  if (entry == _references.end()) {
    _references.push_back({bundleName, 1});
  } else {
    ++entry->Count;
  }
}

void AssetBundleReferenceCounter::Subtract(std::string_view bundleName) {
  const auto entry = std::ranges::find(_references, bundleName, &Entry::Name);
  // An entry that reaches 0 stays in the list and is still printed, until Clear.
  if (entry != _references.end() && entry->Count > 0) --entry->Count;
}

int AssetBundleReferenceCounter::Get(std::string_view bundleName) const {
  const auto entry = std::ranges::find(_references, bundleName, &Entry::Name);
  return entry == _references.end() ? 0 : entry->Count;
}

void AssetBundleReferenceCounter::PrintReferences() const {
  auto entries = _references;
  // Sorts the copy, highest count first. Equal counts keep their order, so A 1, B 3, C 1 prints as
  // B, A, C.
  std::ranges::stable_sort(entries, std::greater(), &Entry::Count);
  Log::Instance().Info("Printing asset bundles counting references");
  for (const auto& [name, count] : entries) Log::Instance().Info(fmt::format("Bundle: {0} => {1}", name, count));
}

}  // namespace Zendra::Vantorra::Game
