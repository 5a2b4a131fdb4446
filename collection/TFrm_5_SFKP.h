#pragma once
// "收  费  票  据": the cashier's counter. Find a house, type what is paid against its open
// receivables, save (numbers are taken at save), print the receipt, void, reopen past payments,
// add a receivable on the spot and delete one nothing has been paid on. The saving itself is
// collection/Payments.h.
#include <QMap>
#include <QVector>

#include "collection/Payments.h"
#include "core/Window.h"
#include "reports/output/PrintReceipt.h"

namespace wy {

class TFrm_5_SFKP : public Window {
    Q_OBJECT
public:
    explicit TFrm_5_SFKP(Context& ctx);

    // Grid columns.
    enum Col {
        kHouse = 0,
        kKey = 1,
        kHouseNo = 2,
        kNo = 3,
        kItem = 4,
        kSummary = 5,
        kDue = 6,
        kPaid = 7,
        kOutstanding = 8,
        kDate = 9,
        kListedDue = 10,
        kListedPaid = 11,
        kListedOutstanding = 12,
        kAmount = 13,
        kRemark = 14,
        kPrevious = 15,
        kCurrent = 16,
        kApportioned = 17,
        kState = 18,
        kColumns = 19
    };
    enum State { New = 0, Saved = 1, Voided = 2 };

    Control& Btn_New;
    Control& Btn_Save;
    Control& Btn_Void;
    Control& Btn_Print;
    Control& Btn_Query;
    Control& Btn_Close;
    Control& Cmb_LB;
    Control& Edt_FH;
    Control& Edt_YZXM;
    Control& Edt_MJ;
    Control& Edt_SFMJ;
    Control& Dat_RZRQ;
    Control& Edt_RZRS;
    Control& Dat_DJRQ;
    Control& Edt_YF;
    Control& Edt_DJH;
    Control& cmbFKFS;
    Control& Edt_JSR;
    Control& Cmb_SKR;
    Control& Edt_SSHJ;
    Control& Edt_SK;
    Control& Edt_ZL;
    Control& StrGrd_PJ;
    Control& Cmb_SFFX;
    Control& Cmb_ZXLB;
    Control& Edt_YSJE;
    Control& Cmb_CBLB;
    Control& Edt_SCDS;
    Control& Edt_ZXDS;
    Control& Edt_Year;
    Control& Btn_AddSF;

    void FormShow() override;
    bool Btn_NewClick();
    bool Btn_SaveClick();
    void Btn_VoidClick();
    void Btn_PrintClick();
    void Btn_QueryClick();
    void Btn_AddSFClick();
    void Edt_FHEnter();
    bool HouseLookup(const QString& column, const QString& value);
    void listReceivables();
    void recalculate();
    void reopen(qint64 number);
    void deleteReceivable(int row);

protected:
    // A counter of its own kind (the rent window) with the same controls and commands.
    TFrm_5_SFKP(Context& ctx, const QString& className, const QString& caption);
    // After a house has been found, before its open receivables are listed.
    virtual void houseFound() {}
    qint64 house() const { return house_; }
    qint64 owner() const { return owner_; }

    bool hasUnsavedChanges() const override;
    bool saveChanges() override { return Btn_SaveClick(); }

private:
    void setState(State s);
    void resetGrid();
    void fillSummaries();
    void summaryChosen();
    void categoryChosen();
    void updateAddButton();
    void showChange();
    void amountTyped(int row, int col);
    QVector<PaymentLine> typedLines(bool* valid) const;

    State state_ = New;
    qint64 house_ = 0;
    QString houseNo_;  // its number, shown on every line
    qint64 owner_ = 0;
    QVector<qint64> summaryKeys_;    // Tb_2_SFRW.BH per item of Cmb_ZXLB
    QStringList summaryItems_;       // their fee items
    QMap<QString, QString> latest_;  // meter category -> its latest reading
    ReceiptProject project_;
};

}  // namespace wy
