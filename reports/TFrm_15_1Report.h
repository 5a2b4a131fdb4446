#pragma once
// "收费查询统计" of the query wizard: the result of a user-defined report. It holds the
// definition (from the wizard, or read back from the report list with its key) and composes and
// runs the statement on each "刷  新"; "另存为" saves the definition for the report list. Its
// status bar carries the main window's panels: the operator, the login date, the note.
#include "core/Window.h"
#include "reports/WizardReport.h"

namespace wy {

class TFrm_15_1Report : public Window {
    Q_OBJECT
public:
    explicit TFrm_15_1Report(Context& ctx);

    Control& Btn_PLSC;
    Control& Btn_QXPL;
    Control& Btn_Export;
    Control& Btn_Refresh;
    Control& Btn_Close;
    Control& StrGrd_Data;
    Control& Stu_Main;

    void FormShow() override;
    void Refresh();
    void Btn_PLSCClick();
    void Btn_ExportClick();

    const WizardDefinition& definition() const { return def_; }

private:
    void drawHeader();
    void show(const ReportGrid& grid);

    WizardDefinition def_;
    QString reportKey_;  // a saved report opened from the report list
    bool usable_ = false;
};

}  // namespace wy
