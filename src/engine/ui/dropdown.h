// A choice among texts. A tap opens the list over the rest of the canvas; a tap on a row or beside the list
// closes it.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/widget.h"

namespace engine {

class Dropdown : public Widget {
 public:
  const std::vector<std::string>& Options() const { return _options; }
  void SetOptions(std::vector<std::string> options);
  /// The index of the chosen option.
  int Value() const { return _value; }
  /// Holds the index within the options.
  void SetValue(int index);

  /// Raised by a tap and by SetValue alike.
  Event<int> changed;
  Handle<Label> caption;
  /// A button with a label, switched off. It is copied for each option, as "Option_0" and so on.
  Handle<Object> rowTemplate;

 private:
  void OnClick(const PointerEvent&) override;
  void OnDisable() override { Close(); }
  void AddRows(Object& list);
  void Close();

  std::vector<std::string> _options;
  int _value = 0;
  Handle<Object> _list;
};

}  // namespace engine
