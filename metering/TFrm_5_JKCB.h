#pragma once
// "监控抄表进度": per meter category, how many meters a batch should read, has read and has
// left, the progress and the consumption so far, with totals and a three-bar chart.
#include "core/Window.h"

namespace wy {

class TFrm_5_JKCB : public Window {
    Q_OBJECT
public:
    explicit TFrm_5_JKCB(Context& ctx);

    // Inputs: the batch.
    qint64 BH = 0;
    QString RWBH, RWMC, CBQJ, RWZT;

    Control& Edt_RWBH;
    Control& Edt_RWMC;
    Control& Edt_ZJD;
    Control& Lv_Count;
    // The chart's bars: one row each ("总量", "已完成", "未完成") with its value; the view draws
    // them.
    Control& StrGrd_Chart;
    Control& Btn_Open;
    Control& Btn_Cancel;

    void FormShow() override;
    void Btn_OpenClick();

private:
    void fill();
};

}  // namespace wy
