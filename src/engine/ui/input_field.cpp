/*
 * Edits a text through three states, idle, all selected and typing. Each change ends in Enter,
 * which sets the state and rewrites the label to match, so the two stay in step.
 */
#include "engine/ui/input_field.h"

namespace engine {
namespace {

void DropLastCharacter(std::string& utf8) {
  // In UTF-8 the bytes after a character's first look like 10xxxxxx. For C3 A9 the loop takes A9
  // and the line after it C3.
  const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
  while (!utf8.empty() && continuesCharacter(utf8.back())) utf8.pop_back();
  if (!utf8.empty()) utf8.pop_back();
}

}  // namespace

void InputField::SetText(std::string text) {
  _text = std::move(text);
  // Entering the same state again only renews the label. An edit under way goes on.
  Enter(_state);
}

void InputField::OnClick(const PointerEvent&) {
  // A second tap keeps the old text for typing at its end, and a third selects it again.
  if (IsUsable()) Enter(_state == State::AllSelected ? State::Typing : State::AllSelected);
}

void InputField::OnTyped(std::string_view text) {
  if (_state == State::Idle) return;
  if (_state == State::AllSelected) _text.clear();
  _text += text;
  Enter(State::Typing);
}

void InputField::OnEditKey(EditKey key) {
  if (_state == State::Idle) return;
  if (key == EditKey::Enter) return EndEdit();
  if (_state == State::AllSelected) _text.clear();
  DropLastCharacter(_text);
  Enter(State::Typing);
}

void InputField::EndEdit() {
  if (_state == State::Idle) return;
  // Idle comes first, so an EndEdit called from a handler returns at once. The handlers get a
  // copy, which a SetText of theirs cannot change.
  Enter(State::Idle);
  editEnded.Raise(std::string(_text));
}

void InputField::Enter(State state) {
  _state = state;
  if (!label) return;
  switch (state) {
    case State::Idle: return label->SetText(_text);
    case State::AllSelected: return label->SetText("<#4a7dff>" + _text + "</color>|");
    case State::Typing: return label->SetText(_text + "|");
  }
}

}  // namespace engine
