#pragma once
// "批量计算应收费用": computes one amount per house and standard for review, lets the operator
// overwrite a total, posts the rows as receivables with the calculation log, and undoes the
// posting it made.
#include "core/Window.h"
#include "fees/Generation.h"

namespace wy {

class TFrm_4_YSSS : public Window {
    Q_OBJECT
public:
    explicit TFrm_4_YSSS(Context& ctx);

    Control& Btn_CKFS;
    Control& Btn_PLSC;
    Control& Btn_QXPL;
    Control& Btn_Refresh;
    Control& Btn_Close;
    Control& Lv_Hint;
    Control& StrGrd_Data;

    GenerationRequest request;

    void FormShow() override;
    void Btn_RefreshClick();
    void Btn_PLSCClick();
    void Btn_QXPLClick();

    // Grid columns of the by-basis layout.
    enum Col {
        cHouse,
        cOwner,
        cNo,
        cNumber,
        cName,
        cOwnerName,
        cArea,
        cSummary,
        cPrice,
        cCoefficient,
        cBase,
        cApportioned,
        cTotal,
        cCount
    };
    // Grid columns of the metered layout.
    enum MeteredCol {
        mHouse,
        mOwner,
        mFeeItem,
        mNo,
        mNumber,
        mName,
        mOwnerName,
        mSummary,
        mCategory,
        mPrevious,
        mCurrent,
        mPrice,
        mCoefficient,
        mBase,
        mApportioned,
        mTotal,
        mCount
    };

private:
    bool metered() const { return request.mode != 3; }
    int totalColumn() const { return metered() ? int(mTotal) : int(cTotal); }
    void layGrid();
    QString totalCaption() const;
    void showGeneration();
    void showStandards();
    void totalEdited(const EventArgs& a);
    // The totals as the grid holds them (overwritten or computed); throws CellError.
    void readTotals();

    Generation generation_;
    qint64 lastPosting_ = 0;
};

}  // namespace wy
