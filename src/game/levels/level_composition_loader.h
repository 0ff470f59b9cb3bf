// Brings compositions into memory by their index, which is the level's number less one, and keeps them.
#pragma once

#include <map>

#include "engine/core/callback.h"
#include "game/levels/level_composition.h"

namespace dorvane {

class LevelLoader {
 public:
  using Compositions = std::vector<const LevelComposition*>;

  virtual ~LevelLoader() = default;
  /// Answers at once if it is in memory, otherwise in a later frame.
  virtual void PreLoad(int index, Callback<const LevelComposition&> action) = 0;
  /// Answers once, with all of them in the order in which they arrived.
  virtual void PreLoad(const std::vector<int>& indexes, Callback<const Compositions&> action) = 0;
  virtual const LevelComposition& Get(int index) const = 0;
  virtual int Count() const = 0;
};

/// A level template that is made when it is first asked for.
struct AssetReference {
  std::string name;
  Blueprint build;
  bool isDone = false;
  Handle<Object> asset;
};

namespace AssetReferenceExtensions {
const LevelComposition& ToLevelComposition(const AssetReference& reference);
const LevelComposition& ToLevelComposition(const Object& levelTemplate);
}  // namespace AssetReferenceExtensions

class LevelCompositionLoader : public Component, public LevelLoader {
 public:
  void PreLoad(int index, Callback<const LevelComposition&> action) override;
  void PreLoad(const std::vector<int>& indexes, Callback<const Compositions&> action) override;
  const LevelComposition& Get(int index) const override;
  int Count() const override { return static_cast<int>(levelCompositions.size()); }

  std::vector<AssetReference> levelCompositions;

 private:
  const LevelComposition& LevelLoaded(int index);
  std::map<int, const LevelComposition*> _levelCompositionsCache;
};

namespace LevelLoaderFactory {
LevelLoader& Find();
}

}  // namespace dorvane
