/*
 * Registers the shared interface clips by name with reflection; the class has no behaviour of its
 * own.
 */
#include "src/audio/audioCl.h"

namespace game {

void audioCl::reflect(eng::TypeBuilder<audioCl>& b) {
  b.field("bt1", &audioCl::bt1)
      .field("bt2", &audioCl::bt2)
      .field("bt3", &audioCl::bt3)
      .field("bt4", &audioCl::bt4)
      .field("bt5", &audioCl::bt5)
      .field("bts", &audioCl::bts);
}

}  // namespace game
