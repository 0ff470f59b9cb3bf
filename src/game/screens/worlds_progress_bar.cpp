/*
 * Lays out a sprint's marks and shows how far the player has come. OnStart fetches the config and
 * the counter first, because the layout reads both, then builds the marks and last moves the
 * progress over them. It relies on OnEnable having measured the bar's width.
 */
#include "game/screens/worlds_progress_bar.h"

#include "engine/ui/canvas.h"
#include "game/config/remote_config_factory.h"
#include "game/levels/level_composition_loader.h"
#include "game/levels/progress_targets_counter.h"
#include "game/progress/base_game_wrapper.h"
#include "game/shop/look/custom_character_preview.h"

namespace dorvane {
namespace {

constexpr int LevelsBetweenShops = 7;

void PlacePicture(Image& image, Sprite sprite, Vec2 position) {
  image.sprite = std::move(sprite);
  // The frame is moved, not the picture inside it, and a missing sprite hides the frame too.
  Object& frame = *image.Owner().Parent();
  frame.Require<UiRect>().SetAnchoredPosition(position);
  if (!image.sprite) frame.SetActive(false);
}

}  // namespace

void WorldsProgressBar::OnStart() {
  _baseWrapper = Owner().Add<BaseGameWrapper>();
  _quillmarConfig = QuillmarRemoteConfigFactory::Create();
  _progressTargetsCounter = RequireObject("SprintsProgress").Require<ProgressTargetsCounter>();
  Owner().Require<CanvasGroup>().alpha = 1;
  SetSliderCount(_progressTargetsCounter->LevelsInSprint());
  // The extra 1.1 leaves a remainder of 0.1 on the current mark. With 2 levels done, 3.1 passes
  // two marks and stops on the third; a whole number would end at exactly 1 and make no mark
  // current.
  UpdateProgressValue(static_cast<float>(_progressTargetsCounter->CurrentLevelInSprint()) + 1.1f);

  // Compositions count from 0, so the level's number is the index of the next one.
  const int level = _baseWrapper->GetCurrentLevel();
  LevelLoader& loader = LevelLoaderFactory::Find();
  if (level < loader.Count()) loader.PreLoad(level, {});
}

void WorldsProgressBar::SetSliderCount(int count) {
  if (count == 0 || !_progressTargetsCounter->ShowBar() || _quillmarConfig->RandomizeLevels())
    Owner().Destroy();
  // A count of 0 returns before the flag is set, so a later call with a real count can still build
  // the marks.
  if (count == 0 || std::exchange(_barCountSet, true)) return;

  const float pitch = _levelGap + std::min(_maxwidth / static_cast<float>(count), MaxWidth);
  // The row is centred on 0. Five marks with a pitch of 10 run from -20 to 20.
  const float outerMarkX = pitch * static_cast<float>(count - 1) / 2;
  SetTargetImages(outerMarkX);
  for (int index = 0; index < count; ++index) {
    Object& mark = TemplateFor(index, count).Copy(Owner());
    mark.SetLocalPosition({pitch * static_cast<float>(index) - outerMarkX, mark.LocalPosition().y, 0});
    SlidersList.emplace_back(mark.SetActive(true));
  }
}

const Object& WorldsProgressBar::TemplateFor(int index, int count) const {
  if (index == count - 1) return *_finishSlider;
  const int64_t firstShopLevel = _quillmarConfig->ShopStartLevel();
  // With a first shop level of 10, index 2 gets the shop mark, and only from level 8 on. The last
  // mark is the finish even if it falls on a shop.
  const bool isShop = index == (firstShopLevel - 1) % LevelsBetweenShops &&
                      _baseWrapper->GetCurrentLevel() >= firstShopLevel - index;
  return isShop ? *_shopSlider : *_mainSlider;
}

void WorldsProgressBar::SetTargetImages(float outerMarkX) {
  const float x = outerMarkX + _imagesGap.x;
  PlacePicture(*_firstImage, _progressTargetsCounter->FirstImage(), {-x, _imagesGap.y});
  PlacePicture(*_targetImage, _progressTargetsCounter->TargetImage(), {x, _imagesGap.y});
}

void WorldsProgressBar::UpdateProgressValue(float newValue) {
  for (const auto& mark : SlidersList) {
    if (newValue > 1) {
      mark->Child(LevelPassedSprite).SetActive(true);
      mark->Child(FeatureLevelSprite).SetActive(false);
      newValue -= 1;
    }
    if (newValue > 0 && newValue < 1) {
      customCharacterPreView->SetParent(mark->Child(CurrentLevelSprite).SetActive(true));
      // The block above has just turned this same mark to passed, so that must be undone here.
      mark->Child(LevelPassedSprite).SetActive(false);
      mark->Child(FeatureLevelSprite).SetActive(false);
      newValue = 0;
    }
  }
  if (!_progressTargetsCounter->ShowBar()) Owner().SetActive(false);
}

}  // namespace dorvane
