// The script language of dorvane-drive: one command a line, one JSON object in answer. docs/drive.md lists
// the commands; a new one is a function and a row in the table of commands.cpp.
#pragma once

#include "drive/driver.h"
#include "engine/core/json.h"

namespace dorvane::drive {

/// The answer has "ok": true, or "ok": false and "error".
Json RunCommand(Driver& driver, std::string_view line);

}  // namespace dorvane::drive
