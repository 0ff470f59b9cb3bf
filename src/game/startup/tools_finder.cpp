/*
 * Holds the parts of the tool lookup that need no template: finding the named object, and the
 * stops for a failed lookup.
 */
#include "game/startup/tools_finder.h"

#include "game/startup/utils_dorvane.h"

namespace dorvane {

Object& ToolsFinder::FindHost(std::string_view toolName) {
  const Handle<Object> host = FindObject(toolName);
  if (!host)
    UtilsDorvane::LogAndCrash(fmt::format("GameObject with name {} and tool T is not found.", toolName));
  return *host;
}

// The T in these messages is literal text, as no type is known here.
void ToolsFinder::StopWithoutTool(std::string_view toolName) {
  UtilsDorvane::LogAndCrash(fmt::format("Tool T is not found on gameObject {}.", toolName));
}

void ToolsFinder::StopOnOtherKind(std::string_view key) {
  UtilsDorvane::LogAndCrash(fmt::format("Tool with key {} is not T.", key));
}

}  // namespace dorvane
