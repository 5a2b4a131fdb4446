#pragma once
// Which of several houses found by a number or an owner's name the person means: for 2 to 20
// matches a numbered list ("1、" building "," house number ":" owner) is asked for in an input
// box "请选择房源！". The counter and the receivable book both find a house this way.
#include <optional>

#include "db/TDm.h"

namespace wy {

class Shell;

// The index of the chosen row (0 when there is one row). Empty when there is none, when the
// person cancels or types a number beyond the list, and when the answer is not a whole number
// (then the shell has said why). Rows carry LDMC, FYBH and KHXM.
std::optional<int> pickHouse(Shell& shell, const Rows& rows);

}  // namespace wy
