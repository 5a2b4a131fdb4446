#pragma once
// The four-page query wizard ("§查询向导§"), one implementation that each query window
// configures: page 1 the estates and buildings of the operator's range, page 2 the fee
// categories and the period, page 3 the charge tasks, page 4 the house managers; the amount
// rows, the receipt filter and the order, and the grouping columns where a window has them.
//
// Finishing composes the request (composeCondition) and hands it on by the tag convention:
// Tag 1 opens the result window with it, Tag 2 (the result window's "打  开") only hands it back
// through handedOn(). A typed value that is no number is refused before anything runs.
// Tag 3 (the year report's "打  开" on the arrears wizard) opens the result window as Tag 1 does.
#include <QList>
#include <array>

#include "core/Window.h"
#include "reports/ReportRequest.h"
#include "reports/WizardCondition.h"

namespace wy {

// A grouping column a wizard offers: its check box, the order box it uses (Me_Line<order>;
// boxes may be shared), the view's column and the caption of its result column. `onlyWith`
// names a check box that must be ticked for this one to be offered ("含楼号" with "小区");
// `holds` one that ticking this one ticks and keeps ticked ("楼栋:" holds "小区:").
struct GroupingColumn {
    QString check, caption;
    int order = 1;
    QString column, header;
    QString onlyWith;
    QString holds;
};

struct WizardConfig {
    QString caption;
    QString banner = QStringLiteral("§查询向导§");
    QString secondPage;   // page 2's heading
    QString periodGroup;  // "收费日期", "收费年度", "日期范围"
    bool yearsShown = true;
    QString firstPageBack;  // "上一步" on page 1
    ConditionShape shape;
    enum class AmountPage { None, Third, Fourth } amountPage = AmountPage::None;
    bool receipts = false;           // the financial ledger's receipt filter and order
    QList<GroupingColumn> grouping;  // the grouping columns offered, in their default order
    QString groupingTitle = QStringLiteral("排列顺序");  // their group on page 4
    bool houseCondition = false;
    int mode = 0;
    QString title;
    QString resultWindow = QStringLiteral("TFrm_5_Report");
};

class QueryWizard : public Window, public RequestSource {
    Q_OBJECT
public:
    QueryWizard(Context& ctx, const QString& className, WizardConfig config);

    enum Page { Houses, Categories, Tasks, Managers };
    const WizardConfig& config() const { return config_; }

    Control& Lb_Title;
    Control& Pg_Control;
    // page 1
    Control& Lv_FY;
    Control& Chk_All;
    Control& Btn_Delete;
    // page 2
    Control& Dat_From;
    Control& Dat_To;
    Control& Lv_SFFX;
    // page 3
    Control& Lv_SFXM;
    // page 4
    Control& Lv_FGY;
    // the amount rows (when configured): check box, field (when chosen), comparison, value
    struct AmountControls {
        Control* check = nullptr;
        Control* field = nullptr;
        Control* comparison = nullptr;
        Control* value = nullptr;
    };
    std::array<AmountControls, 3> amountRows;
    Control* Cmb_LJ1 = nullptr;
    Control* Cmb_LJ2 = nullptr;
    // the receipt filter and order
    Control* Rb_QBPJ = nullptr;
    Control* Rb_YXPJ = nullptr;
    Control* Rb_ZFPJ = nullptr;
    Control* Cmb_SHOW = nullptr;
    // the grouping columns: check box and its order box
    struct GroupingControls {
        Control* check = nullptr;
        Control* order = nullptr;
        QString column, caption;
    };
    QList<GroupingControls> grouping;

    Control& Btn_Back;
    Control& Btn_Next;
    Control& Btn_Cancel;

    void FormShow() override;
    void Btn_NextClick();
    void Btn_BackClick();
    void Lv_FYCheck(int row);
    void Chk_AllClick();

    // What the person chose, as the condition builder takes it.
    WizardChoice choice();
    std::optional<ReportRequest> handedOn() const override { return handedOn_; }

protected:
    // The request of this wizard; nullopt after telling the person what is wrong.
    virtual std::optional<ReportRequest> request();

private:
    void addAmountRows();
    void addReceipts();
    void addGrouping();
    void fillLists();
    void finish();
    std::optional<QStringList> groupingOrder(QStringList& captions);
    void setPage(int p) { Pg_Control.setItemIndex(p); }

    WizardConfig config_;
    std::optional<ReportRequest> handedOn_;
};

}  // namespace wy
