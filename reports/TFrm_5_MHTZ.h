#pragma once
// "业主台帐": everything about one house on four tabs (payments, arrears, receivables with their
// payments, meter readings), read only. A summary on the left (Lv_Count), the details on the
// right (Lv_Data); on the last two tabs a click on a summary row shows its details.
#include "core/Window.h"

namespace wy {

class TFrm_5_MHTZ : public Window {
    Q_OBJECT
public:
    explicit TFrm_5_MHTZ(Context& ctx);

    enum Tab { Payments, Arrears, Receivables, Readings };

    qint64 FYH = 0;  // input: the house

    Control& Btn_Open;
    Control& Btn_Modify;
    Control& Btn_Refresh;
    Control& Btn_Close;
    Control& Edt_XQMC;
    Control& Edt_FYBH;
    Control& Edt_LDMC;
    Control& Edt_DYXH;
    Control& Edt_FYMC;
    Control& Edt_FYZT;
    Control& Edt_KHXM;
    Control& Edt_JZMJ;
    Control& Edt_KHRZRQ;
    Control& Edt_DHHM;
    Control& Edt_ZJBH;
    Control& Tab_MHTZ;
    Control& Lv_Count;
    Control& Lv_Data;
    Control& Stu_Main;

    void FormShow() override;
    void Btn_OpenClick();
    void showTab();
    void Lv_CountSelect(int row);

private:
    void fillHeader();
    void payments();
    void arrears();
    void receivables();
    void readings();
    void receivableDetail(const QString& item);
    void readingDetail(qint64 category);
    void setData(const QStringList& headers);
    void hint();
};

}  // namespace wy
