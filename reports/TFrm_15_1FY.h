#pragma once
// "查询向导": the report wizard over the field dictionary. Page 1 the buildings, page 2 the
// module's data items, page 3 their order and the layout, page 4 up to three conditions on plain
// items. Finishing marks the chosen items in the dictionary (Flag, YXJB, as the next run
// replaces) and opens TFrm_15_1Report with the definition, which takes the houses the range
// picker ("剔除") left out of the ticked buildings.
#include <QVector>
#include <array>

#include "core/Window.h"
#include "reports/WizardReport.h"

namespace wy {

class TFrm_15_1FY : public Window {
    Q_OBJECT
public:
    explicit TFrm_15_1FY(Context& ctx);

    enum Page { Range, Items, Order, Conditions };

    Control& Lb_Title;
    Control& Pg_Control;
    Control& Lv_FY;
    Control& Chk_All;
    Control& Btn_Delete;
    Control& Lv_Items;
    Control& StrGrd_Data;
    Control& Chk_Add;
    Control& Rb_HP;
    Control& Rb_SP;
    struct ConditionControls {
        Control* field = nullptr;
        Control* comparison = nullptr;
        Control* value = nullptr;
    };
    std::array<ConditionControls, 3> conditions;
    Control& Btn_Back;
    Control& Btn_Next;
    Control& Btn_Cancel;

    void FormShow() override;
    void Btn_NextClick();
    void Btn_BackClick();
    void Lv_FYCheck(int row);
    void Chk_AllClick();
    void LayoutClick();

    // The definition the pages describe; throws WizardError for a typed order that is not a
    // whole number.
    WizardDefinition definition() const;

private:
    void fillOrderGrid();
    bool finish();
    void setPage(int p) { Pg_Control.setItemIndex(p); }

    QString module_;
    QString view_;
    QVector<WizardItem> dictionary_;
    QVector<int> chosen_;  // dictionary rows in the order grid, in its row order
};

}  // namespace wy
