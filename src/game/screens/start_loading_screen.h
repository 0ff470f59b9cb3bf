#pragma once

#include "game/progress/base_game_wrapper.h"
#include "game/screens/base_screen_controller.h"
#include "game/screens/quillmar_screens_manager.h"

namespace dorvane {

/// Switches on its child "LoadingScreen" once consent has been given, and its child "GDPR" until then.
class StartLoadingScreen : public BaseScreenController {
 private:
  void OnStart() override {
    const bool isSigned = _baseWrapper->IsGDPRSigned();
    GetElement(isSigned ? QuillmarScreensName::Loading : QuillmarScreensName::GDPR)->SetActive(true);
  }
};

}  // namespace dorvane
