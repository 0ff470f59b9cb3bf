// One line of typed text. A tap starts the edit with the old text selected, so that typing replaces it; Enter
// or a tap elsewhere ends it.
#pragma once

#include <string>

#include "engine/ui/label.h"
#include "engine/ui/widget.h"

namespace engine {

class InputField : public Widget, public TypingHandler {
 public:
  const std::string& Text() const { return _text; }
  void SetText(std::string text);

  Event<const std::string&> editEnded;
  Handle<Label> label;

 private:
  enum class State { Idle, AllSelected, Typing };

  void OnClick(const PointerEvent&) override;
  void OnDeselect() override { EndEdit(); }
  void OnDisable() override { EndEdit(); }
  void OnTyped(std::string_view text) override;
  void OnEditKey(EditKey key) override;
  void EndEdit();
  void Enter(State state);

  std::string _text;
  State _state = State::Idle;
};

}  // namespace engine
