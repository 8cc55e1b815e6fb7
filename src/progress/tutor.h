#pragma once
// The guided tutorial panel of the first stage: the how-to page, a next
// button that comes after a while, the drag and release hints, the success
// sign that ends the stage as cleared, and a skip button.
#include <string_view>

#include "engine/core/Reflection.h"

namespace eng {
class GameObject;
}

namespace game {

class tutor final : public eng::Component {
public:
  static constexpr const char* kPanelName = "tutor";

  void onEnable() override;

  eng::Routine tutorr();
  eng::Routine tutorr1();
  eng::Routine tutorr2();
  eng::Routine tutorrr();
  // Bound to the next button: the how-to page leads to the drag hint, the
  // drag hint to the release hint (with its marble where a launcher shoots).
  void nextPage();
  void tutbutton();

  static void reflect(eng::TypeBuilder<tutor>& b);

private:
  eng::GameObject* page(std::string_view name) const;
  void show(std::string_view name, bool on = true) const;
  // A panel opened again for another attempt starts at its first page.
  void resetPages() const;
};

}  // namespace game
