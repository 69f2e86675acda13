/*
 * Bakes a recipe once and answers from a cache file while its inputs stay the same. The entry's
 * name hashes the recipe path with the baker's version; its first line maps the assets read during
 * the bake to hashes of their content. A later run reads those assets again and bakes anew if one
 * is missing or differs.
 */
#include "tools/packer/bakery.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "commons/hashing.h"
#include "commons/system/files.h"
#include "platform/assets/assets.h"

namespace Zendra::Vantorra::Tools {
namespace {

using namespace Platform;

std::string HashOf(std::string_view bytes) { return HashStrategy::Md5().HashToHex(bytes); }

// An entry is one line of JSON, from each file that was read to its hash, and then the output.
std::optional<std::string> FreshOutput(const std::filesystem::path& entry) {
  const auto bytes = TryReadFile(entry);
  if (!bytes) return std::nullopt;
  // The compact JSON dump escapes line breaks inside strings, so the first one ends the header
  // even when the output is binary.
  const auto lineEnd = bytes->find('\n');
  const auto inputs = nlohmann::json::parse(bytes->substr(0, lineEnd), nullptr, false);
  if (!inputs.is_object()) return std::nullopt;
  for (const auto& [path, hash] : inputs.items()) {
    const auto input = SystemOf<Assets>().ReadFile(path);
    if (!input || hash != HashOf(*input)) return std::nullopt;
  }
  return bytes->substr(lineEnd + 1);
}

}  // namespace

std::string BakeCached(const Baker& baker, const std::string& recipe, const std::filesystem::path& cacheFolder) {
  const auto entry = cacheFolder / HashOf(fmt::format("{} {}", recipe, baker.Version));
  if (auto output = FreshOutput(entry)) return std::move(*output);

  auto& assets = SystemOf<Assets>();
  assets.Forget();
  auto inputs = nlohmann::json::object();
  // Only reads made while this subscription lives become inputs, so it has to precede
  // ReadDocument.
  const auto recording = assets.OnFileRead.Subscribe(
      [&](const std::string& path, const std::string& bytes) { inputs[path] = HashOf(bytes); });
  std::string output;
  assets.ReadDocument(recipe.substr(0, recipe.rfind('.')), [&](const Data& data) { output = baker.Bake(data); });
  WriteFileAtomically(entry, inputs.dump() + '\n' + output);
  return output;
}

}  // namespace Zendra::Vantorra::Tools
