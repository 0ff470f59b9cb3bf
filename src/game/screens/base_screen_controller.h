// The base of every screen, and of many other components. Each time it is enabled it takes the save-data
// facade. A subclass with an OnEnable of its own calls this one first.
#pragma once

#include "game/prelude.h"
#include "game/progress/base_game_wrapper.h"

namespace dorvane {

class BaseScreenController : public Component {
 public:
  /// The first child of that name; with `findInChilds`, each child's own children are tried before the next
  /// child. Empty when there is none.
  Handle<Object> GetElement(std::string_view elementName, bool findInChilds = false) const;

 protected:
  void OnEnable() override;

  Handle<IBaseGameWrapper> _baseWrapper;
};

}  // namespace dorvane
