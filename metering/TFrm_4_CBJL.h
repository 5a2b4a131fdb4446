#pragma once
// "抄表": the readings of one batch, meter category and building, typed from the keyboard in
// house order. Consumption, amount and a decrease check follow each typed reading at once.
#include <vector>

#include "core/Window.h"
#include "forms/PlaceCascade.h"
#include "metering/ReadingSheet.h"

namespace wy {

class TFrm_4_CBJL : public Window {
    Q_OBJECT
public:
    explicit TFrm_4_CBJL(Context& ctx);

    // Grid columns.
    enum Col {
        kHouse,
        kRunning,
        kNumber,
        kOwner,
        kName,
        kNature,
        kLast,
        kCurrent,
        kPrice,
        kConsumption,
        kAmount,
        kCheck,
        kColumns
    };

    Control& Cmb_RWMC;
    Control& Cmb_FBLB;
    Control& Cmb_XQMC;
    Control& Cmb_LDMC;
    Control& Cmb_DYMC;
    Control& Cmb_LCMC;
    Control& StrGrd_Data;
    Control& Lb_Note;
    Control& Btn_Refresh;
    Control& Btn_Save;
    Control& Btn_New;
    Control& Btn_BGDS;
    Control& Btn_CBJZ;
    Control& Btn_Excel;
    Control& Btn_Import;
    Control& Btn_Sheet;
    Control& Btn_Close;

    void FormShow() override;
    void BatchChanged();
    void CategoryChanged();
    void Btn_RefreshClick();
    void Btn_SaveClick();
    void Btn_NewClick();
    void Btn_BGDSClick();
    void Btn_CBJZClick();
    void Btn_ExcelClick();
    void Btn_ImportClick();
    void Btn_SheetClick();
    void CellEdited(int col, int row);

    // The grid's rows (house order) of the current batch, category and place.
    const std::vector<ReadingRow>& rows() const { return rows_; }
    // The text flagged in the check column of a decreasing reading.
    static QString decreaseFlag();

private:
    struct Batch {
        qint64 key = 0;
        QString number, name, period, state;
    };
    void fillBatches();
    void fillCategories();
    void setUpGrid();
    void listHouses();
    void showRow(int gridRow, const ReadingRow& r);
    void updateRow(int gridRow);
    bool fourListsChosen();
    bool openBatchShown();
    const Batch* batch() const;
    qint64 categoryKey() const;
    bool batchOpen() const;

    PlaceCascade place_;
    std::vector<Batch> batches_;
    std::vector<qint64> categories_;
    std::vector<ReadingRow> rows_;
    bool filling_ = false;
};

}  // namespace wy
