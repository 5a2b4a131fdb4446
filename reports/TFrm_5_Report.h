#pragma once
// "收费查询统计": the charge-statistics result window, one window with nine modes. It keeps the
// request it was given (mode, title, conditions, grouping columns) and recomputes everything on
// every refresh, as a job off the screen thread; "打  开" reopens the mode's condition window
// and takes the request it hands on.
#include "core/Window.h"
#include "reports/ReportGrid.h"
#include "reports/ReportRequest.h"

namespace wy {

class TFrm_5_Report : public Window {
    Q_OBJECT
public:
    explicit TFrm_5_Report(Context& ctx);

    Control& Btn_LJQF;
    Control& Btn_SFTZ;
    Control& Btn_Print;
    Control& Btn_Refresh;
    Control& Btn_Close;
    Control& StrGrd_Data;

    void FormShow() override;
    void Refresh();
    void Btn_LJQFClick();
    void Btn_SFTZClick();

    const ReportRequest& request() const { return request_; }

private:
    void show(const ReportGrid& grid);

    ReportRequest request_;
};

// Copies a computed result into a grid whose row 0 is the heading.
void showInGrid(Control& grid, const ReportGrid& result);

}  // namespace wy
