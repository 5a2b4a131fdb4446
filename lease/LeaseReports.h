#pragma once
// The lease statistics: TFrm_11_ZLReport "租金统计表" (mode 2: outstanding rent periods, mode 3:
// contracts), TFrm_5_ZLReport "租赁合同款收支统计" (lease money by kind, with its records), the
// notice TFrm_10_ZJJD, and the rent-due list TFrm_9_StopHT. Totals are added in the database by
// moneyTotals, exact to the fen.
#include "core/Window.h"
#include "db/SqlCondition.h"

namespace wy {

class TFrm_11_ZLReport : public Window {
    Q_OBJECT
public:
    explicit TFrm_11_ZLReport(Context& ctx);

    int Mode = 2;
    SqlCondition Condition;

    Control& Btn_Open;
    Control& Btn_Export;
    Control& Btn_Refresh;
    Control& Btn_Close;
    Control& StrGrd_Data;

    void FormShow() override { Load(); }
    void Load();
    void Open();

private:
    void loadOutstanding();
    void loadContracts();
    void setHeader(const QStringList& header, const QVector<int>& widths);
};

class TFrm_5_ZLReport : public Window {
    Q_OBJECT
public:
    explicit TFrm_5_ZLReport(Context& ctx);

    SqlCondition Condition;
    int Mode = 1;

    Control& Btn_LJQF;
    Control& Btn_SFTZ;
    Control& Btn_Refresh;
    Control& Btn_Close;
    Control& Pg_Control;
    Control& StrGrd_Data;
    Control& Lv_Data;

    void FormShow() override { Refresh(); }
    void Refresh();

private:
    void loadTotals();
    void loadRecords();
};

class TFrm_10_ZJJD : public Window {
    Q_OBJECT
public:
    explicit TFrm_10_ZJJD(Context& ctx);
    Control& Lb_Title;
    Control& Lb_Text;
    Control& Btn_OK;
    Control& Btn_Close;
};

class TFrm_9_StopHT : public Window {
    Q_OBJECT
public:
    explicit TFrm_9_StopHT(Context& ctx);
    Control& Lb_Caption;
    Control& Lv_Data;
    Control& lbTip;
    Control& Btn_Close;
    void FormShow() override;
};

}  // namespace wy
