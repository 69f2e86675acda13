/*
 * Holds the request and answer bodies for tags and for the assets filed under them. Each struct is
 * followed by a Boost.Describe line, which lets generic code walk its fields by name. The answers
 * derive from ResponseBase, and those to fetching or uploading an asset take their fields from
 * AssetMetaData as well.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "services/cloud/api/response_base.h"

namespace Zendra::Telvane::Cloud {

namespace TagNames {
inline constexpr const char* DefaultAssetsTag = "default_assets_tag";
}

/// A file on the asset drive.
struct AssetMetaData {
  std::int64_t Id = 0;
  std::string Hash;
  std::int64_t Modified = 0;
  std::string Name;
  std::string Note;
  std::int64_t Size = 0;
  std::string Url;
};
// A field added to the struct must be added to this list too: Boost.Describe sees only what is
// listed, and the compiler does not complain about one left out.
BOOST_DESCRIBE_STRUCT(AssetMetaData, (), (Id, Hash, Modified, Name, Note, Size, Url))

struct CreateTagRequest {
  std::string RuleId;
  std::string Name;
  std::vector<std::string> RuleIds;
  std::string HumanReadableName;
};
BOOST_DESCRIBE_STRUCT(CreateTagRequest, (), (RuleId, Name, RuleIds, HumanReadableName))

struct CreateTagResponse : ResponseBase {};
BOOST_DESCRIBE_STRUCT(CreateTagResponse, (), ())

struct DeleteTagRequest {
  std::string Name;
};
BOOST_DESCRIBE_STRUCT(DeleteTagRequest, (), (Name))

struct DeleteTagResponse : ResponseBase {};
BOOST_DESCRIBE_STRUCT(DeleteTagResponse, (), ())

struct GetTagDetailsRequest {
  // A request that sets no tag means the default one; the asset requests below start from the same
  // value.
  std::string Tag = TagNames::DefaultAssetsTag;
};
BOOST_DESCRIBE_STRUCT(GetTagDetailsRequest, (), (Tag))

struct GetTagDetailsResponse : ResponseBase {
  bool Locked = false;
  std::string HumanReadableName;
  std::string Name;
  std::string RuleId;
  std::vector<std::string> RuleIds;
  std::vector<AssetMetaData> Assets;
};
BOOST_DESCRIBE_STRUCT(GetTagDetailsResponse, (), (Locked, HumanReadableName, Name, RuleId, RuleIds, Assets))

struct GetAssetRequest {
  std::int64_t Id = 0;
  std::string Tag = TagNames::DefaultAssetsTag;
};
BOOST_DESCRIBE_STRUCT(GetAssetRequest, (), (Id, Tag))

struct GetAssetResponse : AssetMetaData, ResponseBase {};
// Only AssetMetaData is listed as a base, so code that walks the described members meets Id to Url
// but nothing of ResponseBase.
BOOST_DESCRIBE_STRUCT(GetAssetResponse, (AssetMetaData), ())

struct DeleteAssetRequest {
  std::int64_t Id = 0;
  std::string Tag = TagNames::DefaultAssetsTag;
};
BOOST_DESCRIBE_STRUCT(DeleteAssetRequest, (), (Id, Tag))

struct DeleteAssetResponse : ResponseBase {};
BOOST_DESCRIBE_STRUCT(DeleteAssetResponse, (), ())

struct UploadAssetRequest {
  std::vector<std::uint8_t> File;
  std::string Hash;
  std::string Name;
  std::string Note;
  std::string Tag = TagNames::DefaultAssetsTag;
};
BOOST_DESCRIBE_STRUCT(UploadAssetRequest, (), (File, Hash, Name, Note, Tag))

struct UploadAssetResponse : AssetMetaData, ResponseBase {};
BOOST_DESCRIBE_STRUCT(UploadAssetResponse, (AssetMetaData), ())

}  // namespace Zendra::Telvane::Cloud
