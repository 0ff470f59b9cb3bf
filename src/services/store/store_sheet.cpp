/*
 * Lays out the local store's purchase sheet from an offer and returns its window. The two buttons
 * only call `buy` and `cancel`; neither closes the sheet, so the callbacks have to.
 */
#include "services/store/store_sheet.h"

#include "services/window/service_window.h"

namespace services {

using namespace engine;
using namespace window;

Object& OpenStoreSheet(const StoreOffer& offer, const std::function<void()>& buy,
                       const std::function<void()>& cancel) {
  const std::string term =
      offer.days > 0 ? fmt::format("Subscription for {} days", offer.days) : "One-time purchase";
  // Shared by the term and the note at the bottom; the term's copy differs only in being aligned
  // left.
  const TextStyle note{.size = 38, .color = FaintInk, .typeface = Typeface::Plain};
  TextStyle leftNote = note;
  leftNote.align = TextAlign::Left;

  return Open("StoreSheet", Order::Sheet, [&](Object& root) {
    Object& sheet = AddSheet(root, 860, "TEST PURCHASE");
    // The row fills the width from -480 to 480: icon to -300, title from -265 to 225, price from
    // 240. A wider title box would run under the price.
    AddPicture(sheet, "Icon", {-390, 170}, {180, 180}, "services/store_bag.svg");
    AddText(sheet, "Title", {-20, 205}, {490, 80}, offer.title,
            {.size = 54, .color = Ink, .align = TextAlign::Left, .wrap = false});
    AddText(sheet, "Term", {-20, 135}, {490, 60}, term, leftNote);
    AddText(sheet, "Price", {360, 170}, {240, 100}, offer.priceText,
            {.size = 64, .color = Ink, .align = TextAlign::Right, .wrap = false});
    AddPanel(sheet, "Rule", {0, 45}, {960, 4}, Mist, 0);
    AddText(sheet, "Note", {0, -10}, {960, 70}, "This is a test. No money changes hands.", note);
    AddButton(sheet, "Button_StoreBuy", {0, -145}, {960, 130}, "Buy", Accent, buy);
    AddButton(sheet, "Button_StoreCancel", {0, -305}, {960, 130}, "Cancel", Mist, cancel);
  });
}

}  // namespace services
