/*
 * Checks at start that the object is on the layer its LayerName stands for, and throws if not;
 * SetLayer puts the whole tree there.
 */
#include "game/screens/ui_screens_layer.h"

namespace dorvane {

int UIScreensLayer::NamedLayer() const {
  // The screens' layer is the only one that has a name.
  if (LayerName == "UIScreen") return ScreenLayer;
  throw std::runtime_error(
      "Layer " + LayerName +
      " must be assigned in Layer Manager. Or change the name of the layer in this script "
      "and run the method SetLayer again");
}

void UIScreensLayer::OnStart() {
  if (Owner().Layer() == NamedLayer()) return;
  throw std::runtime_error("This object must be on the " + LayerName +
                           " layer. Run the editor of the SetLayer method in this script");
}

void UIScreensLayer::SetLayer() {
  // The name is resolved before the walk begins, so an unknown one throws with no object changed.
  Owner().ForEachInTree([layer = NamedLayer()](Object& object) { object.SetLayer(layer); });
}

}  // namespace dorvane
