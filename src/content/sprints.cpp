#include "content/sprints.h"

#include "content/kit/elements.h"
#include "game/levels/progress_targets_counter.h"
#include "game/progress/base_game_wrapper.h"

namespace dorvane::content {
namespace {

/// Each sprint ends on a crystal level.
constexpr int SprintLength = 7;
constexpr size_t SprintCount = 17;
/// A sprint is played in one world, and leads to the next.
constexpr std::array Milestones{"world_meadow", "world_desert", "world_snow",
                                "world_candy",  "world_jungle", "world_city"};

}  // namespace

void BuildSprints(Scene& scene) {
  Object& object = scene.AddRoot("SprintsProgress");
  object.Add<BaseGameWrapper>();
  auto& sprints = object.Add<ProgressTargetsCounter>();
  for (size_t sprint = 0; sprint < SprintCount; ++sprint) {
    sprints._sprintLong.push_back(SprintLength);
    sprints._showBar.push_back(true);
    sprints._firstImages.push_back(ui::IconSprite(Milestones[sprint % Milestones.size()]));
    sprints._targetImages.push_back(ui::IconSprite(Milestones[(sprint + 1) % Milestones.size()]));
  }
}

}  // namespace dorvane::content
