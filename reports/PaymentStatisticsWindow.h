#pragma once
// The classified payment statistics windows ("收费统计"): TFrm_5_AYReport (one year, month by
// month) and TFrm_5_HZReport (the period of the range wizard TFrm_9_JKCX). Three tabs: the
// totals per fee item, the breakdown of the item chosen on the first tab, and the payment lines
// behind the figure chosen on the second. A tab shown is computed again, as a job, from the
// database; the window keeps its condition, its chosen item and period and its chosen value.
#include <optional>

#include "core/Window.h"
#include "reports/PaymentStatistics.h"
#include "reports/ReportRequest.h"

namespace wy {

class PaymentStatisticsWindow : public Window {
    Q_OBJECT
public:
    enum Tab { Totals, Breakdowns, Lines };

    Control& Btn_LJQF;
    Control& Btn_SFTZ;
    Control& Btn_Refresh;
    Control& Btn_Close;
    Control& Pg_Control;
    Control& StrGrd_Data;
    Control& StrGrd_LookOne;
    Control& Lv_Data;
    QList<Control*> breakdowns;  // Rb_1 …, in the order of `breakdownKinds`

    void FormShow() override;
    // Computes the tab shown again.
    void Refresh();

protected:
    struct Style {
        QStringList tabs;
        QStringList breakdownCaptions;
        QList<Breakdown> breakdownKinds;
        bool byYear = false;
    };
    PaymentStatisticsWindow(Context& ctx, const QString& className, const Style& style);

    // The condition every tab starts from (" Where …", with its values).
    virtual SqlCondition condition() const = 0;
    // "打  开".
    virtual void open() = 0;

    void showTab(int tab);

    int year_ = 0;  // the year report's year

private:
    void chooseItem(int row);
    void chooseValue(int row);
    void breakdownChanged(Control& radio);
    Breakdown breakdown() const;

    Style style_;
    // The first tab's choice: an item (empty: all) and the period of its row; none yet in the
    // year report until an item row was chosen.
    bool itemChosen_ = false;
    QString item_;
    Period period_;
    // The second tab's choice: the breakdown values of a row (none: every line of the item).
    std::optional<QStringList> values_;
};

class TFrm_5_AYReport : public PaymentStatisticsWindow {
    Q_OBJECT
public:
    explicit TFrm_5_AYReport(Context& ctx);
    Control& Btn_Setup;
    Control& Btn_Print;
    void FormShow() override;

protected:
    SqlCondition condition() const override { return where_; }
    void open() override;

private:
    QString yearText_;
    int mode_ = 1;
    SqlCondition where_;
};

class TFrm_5_HZReport : public PaymentStatisticsWindow {
    Q_OBJECT
public:
    explicit TFrm_5_HZReport(Context& ctx);
    void FormShow() override;

protected:
    SqlCondition condition() const override { return request_.where; }
    void open() override;

private:
    ReportRequest request_;
};

}  // namespace wy
