#pragma once
// "监控收费进度": the collection progress of the valid receivables under a tracking condition,
// per fee category with its completion, the chart of the three totals (总额, 实收, 欠收, in the
// hidden grid StrGrd_Chart the view draws), and below the payments received in a period or
// the receivables still owing of the category selected (of all on "合计:" or none selected).
#include "core/Window.h"
#include "reports/ReportRequest.h"

namespace wy {

class TFrm_5_JKSF : public Window {
    Q_OBJECT
public:
    explicit TFrm_5_JKSF(Context& ctx);

    Control& Btn_Open;
    Control& ToolButton1;
    Control& Btn_Refresh;
    Control& Btn_Close;
    Control& Lv_Count;
    Control& StrGrd_Chart;
    Control& Rb_JFJL;
    Control& Dat_From;
    Control& Dat_To;
    Control& Rb_QFJL;
    Control& btnFind;
    Control& StrGrd_Data;

    void FormShow() override;
    void Btn_OpenClick();
    // The payments or the arrears below, for the selected category.
    void DrillDown();

private:
    void showProgress();
    QString selectedCategory() const;

    ReportRequest request_;
};

}  // namespace wy
