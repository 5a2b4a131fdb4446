#pragma once
// "查找收费票据": finds payments by date, house number and void state; hands the chosen payment
// number back to the counter window that opened it (output `CNXH`, 0 when none was chosen).
#include "core/Window.h"

namespace wy {

class TFrm_9_FindDj : public Window {
    Q_OBJECT
public:
    explicit TFrm_9_FindDj(Context& ctx);

    Control& Dat_From;
    Control& Dat_To;
    Control& Edt_FH;
    Control& Chk_ZF;
    Control& Btn_Find;
    Control& Lv_Data;
    Control& Btn_OK;
    Control& Btn_Cancel;

    qint64 CNXH = 0;

    void FormShow() override;
    void Btn_FindClick();
    void Btn_OKClick();
};

}  // namespace wy
