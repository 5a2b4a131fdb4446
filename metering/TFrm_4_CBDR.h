#pragma once
// "导入抄表读数": the preview of a reading sheet before its readings go into the reading grid.
// Every line shows its house, reading and what is wrong with it (unknown house, not a number,
// below the base); 导入到表格 hands the good ones (and the flagged decreases) to the grid.
#include "core/Window.h"

namespace wy {

class TFrm_4_CBDR : public Window {
    Q_OBJECT
public:
    explicit TFrm_4_CBDR(Context& ctx);

    Control& Lb_Summary;
    Control& Lv_Data;
    Control& Btn_OK;
    Control& Btn_Cancel;

    void FormShow() override;

private:
    QVariantList lines_;  // each: line, house, reading, check text
};

}  // namespace wy
