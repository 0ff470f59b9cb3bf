// The shelf shop's pager and its dots.
#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "game/shop/diamonds_for_advert.h"

namespace dorvane {

/// On the content of a scroll view; its active children are the shelves. A drag that is long enough turns one
/// page, and the content then snaps to that shelf.
class ShopScrolling : public Component {
 public:
  static constexpr float DeltaX = -240;

  void EnableScrolling(bool enable);
  /// The finger takes hold, or lets go.
  void Scroll(bool active);
  const std::vector<Handle<Object>>& Shelves() const { return _shelves; }
  int SelectedPanID() const { return _selectedShelfID; }

  float MinsignificantDeltaX = 0;
  float _snapSpeed = 0;

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void GoToFirstShelf();
  int GetNextShelfId(int turn) const;
  int NearestShelf() const;
  float X() const { return Owner().Require<UiRect>().AnchoredPosition().x; }
  void SetX(float x) { Owner().Require<UiRect>().SetAnchoredPosition({x, 0}); }

  std::vector<Handle<Object>> _shelves;
  std::vector<float> _shelvesPos;
  int _selectedShelfID = 0, _nextShelfIDToSelect = 0;
  float _deltaXPOsition = 0, _startDeltaXPOsition = 0;
  bool _isScrolling = false, _canScroll = true;
};

/// One dot for each shelf, copied from its first child. It also makes the shelf in view the active one.
class ShelfMark : public Component {
 public:
  static constexpr int LabelChangeSteps = 10;

  void Set();
  void UpdateActiveShelf();

  Vec2 _baseScale{1}, _activeScale{1};
  Color _baseColor, _activeColor;

 private:
  void OnEnable() override { _valuesSet = false; }
  void OnPhysicsStep() override;
  void SetBaseValues();
  Routine Activate(Handle<Image> mark);

  std::vector<Handle<Image>> _marks;
  Handle<ShopScrolling> _shopScrolling;
  int _currentActiveShelfId = 0, _lastActiveShelfId = -1;
  bool _valuesSet = false;
};

class GetDiamondsButton : public DiamondsForAdvert {
  std::string Placement() const override { return "skin_ruxo"; }
  int LadderAmount(int claims) const override;
  // An advert can pay after its shop has closed; the shop refreshes itself when it opens again.
  void OnPaid() override {
    if (const auto shown = FindComponent<ShelfMark>()) shown->UpdateActiveShelf();
  }
};

}  // namespace dorvane
