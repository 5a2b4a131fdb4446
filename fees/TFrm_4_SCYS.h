#pragma once
// "§生成应收明细账簿向导§": collects what to compute (basis, summary, fee item, period,
// precision, buildings) over five pages and opens the computation window TFrm_4_YSSS.
#include "core/Window.h"

namespace wy {

class TFrm_4_SCYS : public Window {
    Q_OBJECT
public:
    explicit TFrm_4_SCYS(Context& ctx);

    enum Page { Basis, Categories, Formula, Period, Buildings };

    Control& Pg_Control;
    // page 1
    Control& Cmb_SCFS;
    Control& Cmb_CBRW;
    Control& Cmb_FBLB;
    Control& Cmb_FB;
    Control& Cmb_SFRW;
    Control& Btn_SFRW;
    Control& Dat_Year;
    // page 2
    Control& StrGrd_ZY;
    Control& Chk_HBFT;
    // page 3
    Control& Cmb_SFFX;
    Control& Edt_YSZY;
    Control& Mm_Memo;
    // page 4
    Control& Dat_From;
    Control& Dat_To;
    Control& chkCompute;
    Control& Edt_JSJD;
    // page 5
    Control& Lv_Data;
    Control& Chk_All;

    Control& Btn_Back;
    Control& Btn_Next;
    Control& Btn_Close;

    void FormShow() override;
    void Btn_NextClick();
    void Btn_BackClick();
    void Btn_SFRWClick();
    void Cmb_SCFSChange();
    void meterChoiceChanged();
    void Lv_DataCheck(int row);
    void Chk_AllClick();

private:
    bool metered() const;
    bool byFormula() const;
    void fillSummaries();
    void fillCategoryGrid();
    void fillBuildings();
    void openComputation();
    void setPage(Page p) { Pg_Control.setItemIndex(p); }

    QList<qint64> summaries_;
    QList<qint64> batches_;
    bool settingChoice_ = false;
};

}  // namespace wy
