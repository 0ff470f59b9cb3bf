/*
 * Makes level templates on demand and reads the composition off each one. A single PreLoad answers
 * from the cache or posts the work to the main queue, where LevelLoaded builds the dormant object,
 * finds its holder and caches a pointer to the composition. The list form is made of single loads
 * that share one result. Get never loads, so a PreLoad of that index must have finished before it.
 */
#include "game/levels/level_composition_loader.h"

#include "engine/core/build_kind.h"
#include "game/startup/utils_dorvane.h"

namespace dorvane {

const LevelComposition& AssetReferenceExtensions::ToLevelComposition(const AssetReference& reference) {
  if (!reference.asset) throw std::logic_error("The asset is not a game object.\n¯\\\\_(ツ)_/¯");
  return ToLevelComposition(*reference.asset);
}

const LevelComposition& AssetReferenceExtensions::ToLevelComposition(const Object& levelTemplate) {
  const auto holder = levelTemplate.Get<LevelCompositionHolder>();
  if (!holder) throw std::logic_error("GameObject does not have the LevelCompositionHolder attached.");
  return holder->Composition();
}

void LevelCompositionLoader::PreLoad(int index, Callback<const LevelComposition&> action) {
  if (_levelCompositionsCache.contains(index)) return action(Get(index));
  if (index < 0 || index >= Count()) {
    UtilsDorvane::LogAndCrash(fmt::format("You cannot pre-load index {} as it is non-existent.", index));
  }
  // LevelLoaded runs as the argument of the action, so the level is built and cached before the
  // action sees it.
  Runtime::Current().Main().Post(WhileAlive(*this, [this, index, action] { action(LevelLoaded(index)); }));
}

const LevelComposition& LevelCompositionLoader::LevelLoaded(int index) {
  AssetReference& reference = levelCompositions[static_cast<std::size_t>(index)];
  // Two requests for one index can both be queued before either runs; the second finds isDone set
  // and reuses the asset. The emplace below then leaves the first cache entry as it was.
  if (!std::exchange(reference.isDone, true)) {
    reference.asset = Object::CreateDormant(reference.name, Owner());
    reference.build(*reference.asset);
  }
  const LevelComposition& composition = AssetReferenceExtensions::ToLevelComposition(reference);
  if (IsDebugBuild) LogInfo("Loaded: {}", reference.name);
  _levelCompositionsCache.emplace(index, &composition);
  return composition;
}

void LevelCompositionLoader::PreLoad(const std::vector<int>& indexes, Callback<const Compositions&> action) {
  // With no indexes there would be no single answer to trigger the action, so it is called here.
  if (indexes.empty()) return action({});
  const auto arrived = std::make_shared<Compositions>();
  for (const int index : indexes) {
    // Duplicates count as arrivals: {4, 4} answers after two, with the same pointer twice. If only
    // 5 is cached, {3, 5} gives 5 and then 3.
    PreLoad(index, {*this, [arrived, action, count = indexes.size()](const LevelComposition& composition) {
                      arrived->push_back(&composition);
                      if (arrived->size() == count) action(*arrived);
                    }});
  }
}

const LevelComposition& LevelCompositionLoader::Get(int index) const {
  if (const auto cached = _levelCompositionsCache.find(index); cached != _levelCompositionsCache.end()) {
    return *cached->second;
  }
  // A negative index becomes a huge unsigned one, so at() throws for it as it does past the end.
  const AssetReference& reference = levelCompositions.at(static_cast<std::size_t>(index));
  if (!reference.isDone) UtilsDorvane::LogAndCrash(fmt::format("Level with index {} is not loaded.", index));
  if (!reference.asset) UtilsDorvane::LogAndCrash(fmt::format("Asset is null at index {}.", index));
  return AssetReferenceExtensions::ToLevelComposition(reference);
}

LevelLoader& LevelLoaderFactory::Find() {
  return RequireObject("LevelCompositionLoader").Require<LevelCompositionLoader>();
}

}  // namespace dorvane
