/*
 * Steps the alpha of a Text or Image by a tenth at a time, waiting fspd real seconds between
 * steps. Activation starts fadeIn when fadein is set; fadeIn then either starts fadeOut or calls
 * finish, and fadeOut ends in finish too. With fadein off, nothing starts by itself.
 */
#include "src/ui/kel_fader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {
namespace {
constexpr float kAlphaStep = 0.1f;
// Ten float steps of 0.1 miss 0 and 1 by a hair; that must not cost an extra step.
constexpr float kAlphaSlack = 1e-4f;

// Snaps to exactly 0 or 1 near the ends, which is what lets the fade loops stop: 0.99995 is above
// 0.9999 and becomes 1.
float stepped(float alpha, float delta) {
  const float a = alpha + delta;
  if (a >= 1 - kAlphaSlack) return 1;
  if (a <= kAlphaSlack) return 0;
  return a;
}
}  // namespace

void kel_fader::onEnable() {
  if (fadein) startRoutine("fadeIn", fadeIn());
}

eng::Routine kel_fader::fadeIn() {
  eng::Ref<eng::Graphic> g;
  // Text takes precedence when both flags are set. With neither, the wait and the fade are
  // skipped.
  if (txt) {
    g = gameObject().getComponent<eng::Text>();
  } else if (img) {
    g = gameObject().getComponent<eng::Image>();
  }
  if (g) {
    eng::Color c = g->color;
    c.a = 0;
    g->color = c;
    co_await eng::waitRealSeconds(dlyT);
    // The reference is tested again after each wait, as the graphic may have been destroyed
    // meanwhile.
    while (g && !target && c.a < 1) {
      c.a = stepped(c.a, kAlphaStep);
      g->color = c;
      co_await eng::waitRealSeconds(fspd);
    }
  }
  if (fadeout) {
    startRoutine("fadeOut", fadeOut());
  } else {
    finish();
  }
}

eng::Routine kel_fader::fadeOut() {
  co_await eng::waitRealSeconds(dlyTbetween);
  const eng::Ref<eng::Graphic> graphics[] = {
      txt ? eng::Ref<eng::Graphic>(gameObject().getComponent<eng::Text>()) : nullptr,
      img ? eng::Ref<eng::Graphic>(gameObject().getComponent<eng::Image>()) : nullptr};
  // One after the other: the image starts to fade once the text has reached 0.
  for (const eng::Ref<eng::Graphic>& g : graphics) {
    if (!g || target) continue;
    eng::Color c = g->color;
    while (g && c.a > 0) {
      c.a = stepped(c.a, -kAlphaStep);
      g->color = c;
      co_await eng::waitRealSeconds(fspd);
    }
  }
  finish();
}

void kel_fader::finish() {
  // Hiding wins over destroying when both are set; with neither, the object stays as it is.
  if (disact) {
    gameObject().setActive(false);
  } else if (del) {
    eng::destroy(&gameObject());
  }
}

void kel_fader::reflect(eng::TypeBuilder<kel_fader>& b) {
  b.field("target", &kel_fader::target)
      .field("fspd", &kel_fader::fspd)
      .field("txt", &kel_fader::txt)
      .field("img", &kel_fader::img)
      .field("spr", &kel_fader::spr)
      .field("fadein", &kel_fader::fadein)
      .field("dlyT", &kel_fader::dlyT)
      .field("dlyTbetween", &kel_fader::dlyTbetween)
      .field("fadeout", &kel_fader::fadeout)
      .field("disact", &kel_fader::disact)
      .field("del", &kel_fader::del)
      .method("fadeIn", &kel_fader::fadeIn)
      .method("fadeOut", &kel_fader::fadeOut);
}

}  // namespace game
