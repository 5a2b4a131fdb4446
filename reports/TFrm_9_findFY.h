#pragma once
// The house finder ("请输入业主房号或姓名"): Enter in either field lists the houses whose number,
// owner or contract number matches (contains, or equals with "精确匹配"), within the operator's
// estates; "下一步" or a double click hands the chosen house on: Tag 1 opens the owner ledger,
// Tag 2 and 3 hand it back to the window that opened the finder (House).
#include "core/Window.h"

namespace wy {

class TFrm_9_findFY : public Window {
    Q_OBJECT
public:
    explicit TFrm_9_findFY(Context& ctx);

    qint64 House = 0;  // output: the chosen house (BH), 0 when none

    Control& Lb_Title;
    Control& Edt_FH;
    Control& Edt_XM;
    Control& Chk_Right;
    Control& Lv_Data;
    Control& Btn_Find;
    Control& Btn_All;
    Control& Btn_Close;

    void Btn_FindClick();
    void Btn_AllClick();
};

}  // namespace wy
