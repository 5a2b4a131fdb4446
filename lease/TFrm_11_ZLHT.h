#pragma once
// The lease contract register "租赁合同登记": the list of contracts found (page 0) and one
// contract with its rent schedule (page 1). Contracts are written through lease/Contracts.h.
#include <optional>

#include "core/Window.h"
#include "db/SqlCondition.h"
#include "lease/Contracts.h"

namespace wy {

class TFrm_11_ZLHT : public Window {
    Q_OBJECT
public:
    explicit TFrm_11_ZLHT(Context& ctx);

    Control& Btn_Add;
    Control& Btn_Save;
    Control& Btn_Modify;
    Control& Btn_Setup;
    Control& Btn_Refresh;
    Control& Btn_Export;
    Control& Btn_Close;
    Control& Pg_Control;
    Control& StrGrd_SB;
    Control& Edt_FH;
    Control& Lb_FHHint;
    Control& Edt_HTBH;
    Control& Edt_HTXH;
    Control& Edt_HTZT;
    Control& Edt_QDRQ;
    Control& Edt_ZH;
    Control& Cmb_ZB;
    Control& Cmb_XB;
    Control& Edt_SFZH;
    Control& Edt_ZZDH;
    Control& Edt_SJHM;
    Control& Edt_GZDW;
    Control& Edt_TFDW;
    Control& Edt_TFR;
    Control& Edt_ZNJ1;
    Control& Edt_MYZJ;
    Control& Edt_YJ;
    Control& Edt_YJYJ;
    Control& Edt_SXRQ;
    Control& Edt_ZNJ2;
    Control& Edt_JZRQ;
    Control& Edt_AJ;
    Control& Edt_ZJ;
    Control& Edt_BNYJZJ;
    Control& Edt_YJZJJZRQ;
    Control& Edt_SYRQ;
    Control& Edt_DZ;
    Control& Edt_HTZZRQ;
    Control& Edt_ZZR;
    Control& Edt_YJQTAJ;
    Control& lbLook;
    Control& cmbHT;
    Control& Lb_Help;
    Control& btnBuild;
    Control& btnExit;
    Control& StrGrd_HT;

    // The condition the search dialog handed over, used by the next listing only.
    std::optional<SqlCondition> pendingCondition;

    void FormShow() override;
    void NewContract();
    void FindLeaseHouse();
    void LoadContract(qint64 contract, qint64 house);
    void BuildRentSchedule();
    bool SaveContract();
    void DeleteContract();
    void TerminateContract();
    void ListContracts();
    void OpenSearch();
    void OpenListed(int row);
    void LoadByNumber(const QString& number);

protected:
    bool hasUnsavedChanges() const override { return dirty_; }
    bool saveChanges() override { return SaveContract(); }

private:
    Control& field(ControlKind kind, const char* name, const QString& caption);
    void setDirty(bool d);
    void showPage(int page);
    void followState();
    void areaOrPriceChanged();
    void termOrMonthlyChanged();
    void depositChanged();
    void showContract(const Contract& c);
    void showSchedule(const QVector<RentPeriod>& periods);
    void setScheduleHeader(int periods);
    // The window's fields as a contract; nothing (after saying why) when a field is wrong.
    std::optional<Contract> typedContract();
    std::optional<QVector<RentPeriod>> typedSchedule();
    std::optional<int> months(Control& c, const QString& what);

    qint64 serial_ = 0;  // BH of the contract shown; 0 for a new one
    bool dirty_ = false;
    bool filling_ = false;
};

}  // namespace wy
