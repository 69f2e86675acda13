/*
 * Describes segmentation rules and the calls that match a player against them or delete one. A
 * SegmentationRule holds one CriteriaExpression, which holds a flat list of Criteria, all by
 * value, so copying a rule copies everything below it.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "services/cloud/api/response_base.h"

namespace Zendra::Telvane::Cloud {

struct Criteria {
  std::string Op;
  std::string Ref;
  std::string Type;
  // Text whatever Type says, so a number such as 5 has to be written as "5".
  std::vector<std::string> Values;
};
BOOST_DESCRIBE_STRUCT(Criteria, (), (Op, Ref, Type, Values))

struct CriteriaExpression {
  // `Cloud::` is needed because the member has the same name as its type.
  std::vector<Cloud::Criteria> Criteria;
  std::string Op;
  std::string Type;
};
BOOST_DESCRIBE_STRUCT(CriteriaExpression, (), (Criteria, Op, Type))

struct SegmentationRule {
  std::string Id;
  std::string AppId;
  // A new rule starts disabled; whoever builds one must turn it on.
  bool Enabled = false;
  CriteriaExpression Expression;
  std::string Name;
  std::string Type;
  std::vector<std::string> Labels;
};
BOOST_DESCRIBE_STRUCT(SegmentationRule, (), (Id, AppId, Enabled, Expression, Name, Type, Labels))

struct MatchPlayerProfileRequest {
  std::string PlayerId;
};
BOOST_DESCRIBE_STRUCT(MatchPlayerProfileRequest, (), (PlayerId))

struct MatchPlayerProfileResponse : ResponseBase {
  std::vector<SegmentationRule> Rules;
};
BOOST_DESCRIBE_STRUCT(MatchPlayerProfileResponse, (), (Rules))

struct DeleteRuleRequest {
  std::string RuleId;
};
BOOST_DESCRIBE_STRUCT(DeleteRuleRequest, (), (RuleId))

struct DeleteRuleResponse : ResponseBase {};
BOOST_DESCRIBE_STRUCT(DeleteRuleResponse, (), ())

}  // namespace Zendra::Telvane::Cloud
