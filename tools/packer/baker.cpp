/*
 * Keeps the list of bakers that register themselves during static initialisation.
 */
#include "tools/packer/baker.h"

namespace Zendra::Vantorra::Tools {
namespace {

std::vector<Baker>& Registered() {
  // Created on first use, so a baker in another source file can register whatever the order of
  // initialisation.
  static std::vector<Baker> bakers;
  return bakers;
}

}  // namespace

bool RegisterBaker(Baker baker) {
  Registered().push_back(std::move(baker));
  return true;
}

const std::vector<Baker>& Bakers() { return Registered(); }

}  // namespace Zendra::Vantorra::Tools
