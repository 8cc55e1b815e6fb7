#pragma once
// A fault found in a layout document, named by stage, element and field so an
// author can find it without running the game.
#include <string>
#include <string_view>

namespace game {

struct LayoutProblem {
  enum class Severity { error, warning };

  std::string stageId;  // "3-12", "11000"; empty for a fault of the whole document
  std::string element;  // empty for a fault of the whole stage
  int index = 0;        // 1-based element position in the stage; 0 with no element
  std::string field;    // empty when no single field is at fault
  std::string message;
  Severity severity = Severity::error;

  bool isError() const { return severity == Severity::error; }
  // objPosi.xml: s3-12: element 4 "rr_block_a": field "sx": sy and sz are missing
  std::string format(std::string_view fileName) const;
};

}  // namespace game
