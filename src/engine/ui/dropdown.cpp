/*
 * Shows the chosen option and, on a tap, builds a list of rows under the canvas's object. The list
 * exists only while it is open: a row or the backdrop closes it through Close, and a row also goes
 * through SetValue, which the caption and `changed` depend on.
 */
#include "engine/ui/dropdown.h"

#include <fmt/core.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace engine {

void Dropdown::SetOptions(std::vector<std::string> options) {
  _options = std::move(options);
  // Holds the old index within the new options and renews the caption even when the index stays.
  SetValue(_value);
}

void Dropdown::SetValue(int index) {
  // With no options the index is 0, which is why the caption checks for an empty list before
  // reading one.
  index = std::clamp(index, 0, std::max(static_cast<int>(_options.size()) - 1, 0));
  if (caption) caption->SetText(_options.empty() ? "" : _options[index]);
  if (std::exchange(_value, index) != index) changed.Raise(index);
}

void Dropdown::OnClick(const PointerEvent&) {
  if (!IsUsable()) return;
  _list = Object::Spawn("DropdownList", Owner().GetInParents<Canvas>()->Owner(), [this](Object& list) {
    list.Add<UiRect>().Stretch();
    auto& backdrop = list.Add<Image>();
    backdrop.color = Transparent;
    // The hit test does not ask for a colour, so the unseen backdrop still takes taps beside the
    // rows.
    backdrop.catchesPointer = backdrop.coversScreen = true;
    list.Add<Button>().clicked.Bind(*this, &Dropdown::Close);
    AddRows(list);
  });
}

void Dropdown::AddRows(Object& list) {
  const Rect own = Owner().Require<UiRect>().WorldArea();
  const float rowHeight = rowTemplate->Require<UiRect>().Size().y;
  // Below the control, unless the last row would leave the canvas.
  float top =
      std::max(own.y, list.Require<UiRect>().WorldArea().y + rowHeight * static_cast<float>(_options.size()));
  // `top` is the upper edge of the next row. With five rows of 100, a canvas bottom at 0 and the
  // control's at 300, it starts at 500 and the last row ends at 0.
  for (int index = 0; index < std::ssize(_options); ++index, top -= rowHeight) {
    Object& row = rowTemplate->Copy(list).SetName(fmt::format("Option_{}", index)).SetActive(true);
    row.Require<UiRect>().SetAnchor(anchor::Center).SetSize({own.width, rowHeight});
    row.SetPosition({own.Center().x, top - rowHeight / 2, 0});
    row.GetInChildren<Label>()->SetText(_options[index]);
    Event<>& clicked = row.Require<Button>().clicked;
    clicked.Bind(*this, &Dropdown::Close);
    clicked.Bind(*this, &Dropdown::SetValue, index);
  }
}

void Dropdown::Close() {
  if (const Handle<Object> list = std::exchange(_list, {})) list->Destroy();
}

}  // namespace engine
