// Views of the lease windows: the contract register (the list page and the contract page with
// its fields in three columns, the history, the help text and the schedule) and the lease money
// statistics (totals and records on two pages).
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

#include "ui/ViewRegistry.h"
#include "ui/Widgets.h"

namespace wy::ui {
namespace {

// Puts each content widget on its own tab. Tab i is titled with item i of Pg_Control, so content
// must be passed in the order of those items. A page without a matching item gets an empty title,
// because QStringList::value returns a default string when the index is out of range.
QTabWidget* pages(Window& w, const QList<QWidget*>& content) {
    auto* tabs = new QTabWidget;
    tabs->setObjectName("Pg_Control");
    const QStringList captions = w.control("Pg_Control").items();
    for (int i = 0; i < content.size(); ++i) tabs->addTab(content[i], captions.value(i));
    return tabs;
}

// Label/field pairs in columns, row by row.
QGridLayout* fieldGrid(Window& w, const QList<QStringList>& rows) {
    auto* grid = new QGridLayout;
    for (int r = 0; r < rows.size(); ++r) {
        for (int i = 0; i < rows[r].size(); ++i) {
            // An empty name keeps its pair's position without placing anything. The last row uses
            // this to put Edt_DZ alone in the first pair.
            if (rows[r][i].isEmpty()) continue;
            Control& c = w.control(rows[r][i]);
            // Pair i takes two grid columns: the label at 2i and the field at 2i+1. The third pair
            // of a row therefore sits in columns 4 and 5.
            grid->addWidget(new QLabel(c.caption()), r, i * 2);
            grid->addWidget(makeWidget(c), r, i * 2 + 1);
        }
    }
    // Only the field columns 1, 3 and 5 stretch, so labels keep their width. The loop covers three
    // pairs per row, which is the width of every row passed in.
    for (int i = 0; i < 3; ++i) grid->setColumnStretch(i * 2 + 1, 1);
    return grid;
}

// Contract register: a toolbar above two tabs. The first tab is the contract list; the second is
// the contract page with the house row, the field grid beside the help column, and the schedule
// grid below.
void buildContractRegister(Window& w, QWidget* host) {
    auto* v = new QVBoxLayout(host);
    auto* toolbar = buttonRow(w, {"Btn_Add", "Btn_Save", "Btn_Modify", "Btn_Setup", "Btn_Refresh",
                                  "Btn_Export", "Btn_Close"});
    v->addLayout(toolbar);

    auto* list = new QWidget;
    auto* lv = new QVBoxLayout(list);
    lv->addWidget(widget(w, "StrGrd_SB"));

    auto* contract = new QWidget;
    auto* cv = new QVBoxLayout(contract);
    auto* top = new QHBoxLayout;
    auto* house = new QHBoxLayout;
    // The house number row: a caption, the field and its hint label, then a gap before lbLook and
    // cmbHT. cmbHT takes the rest of the row.
    house->addWidget(new QLabel(w.control("Edt_FH").caption()));
    house->addWidget(widget(w, "Edt_FH"));
    house->addWidget(widget(w, "Lb_FHHint"));
    house->addSpacing(24);
    house->addWidget(widget(w, "lbLook"));
    house->addWidget(widget(w, "cmbHT"), 1);
    top->addLayout(house, 1);
    cv->addLayout(top);
    auto* body = new QHBoxLayout;
    auto* fields = new QGroupBox;
    fields->setLayout(fieldGrid(w, {{"Edt_HTBH", "Edt_HTXH", "Edt_HTZT"},
                                    {"Edt_ZH", "Cmb_ZB", "Cmb_XB"},
                                    {"Edt_SFZH", "Edt_ZZDH", "Edt_SJHM"},
                                    {"Edt_GZDW", "Edt_TFDW", "Edt_QDRQ"},
                                    {"Edt_TFR", "Edt_ZNJ1", "Edt_MYZJ"},
                                    {"Edt_SXRQ", "Edt_ZNJ2", "Edt_JZRQ"},
                                    {"Edt_AJ", "Edt_ZJ", "Edt_SYRQ"},
                                    {"Edt_YJ", "Edt_YJYJ", "Edt_BNYJZJ"},
                                    {"Edt_YJZJJZRQ", "Edt_HTZZRQ", "Edt_ZZR"},
                                    {"Edt_DZ", "", ""}}));
    // Fields and the side column share the row 4 to 1.
    body->addWidget(fields, 4);
    auto* side = new QVBoxLayout;
    side->addWidget(widget(w, "Lb_Help"));
    side->addWidget(widget(w, "btnBuild"));
    side->addWidget(widget(w, "btnExit"));
    side->addStretch(1);
    body->addLayout(side, 1);
    cv->addLayout(body);
    // Stretch 1 gives the schedule grid all the spare height of the contract page.
    cv->addWidget(widget(w, "StrGrd_HT"), 1);
    // Edt_YJQTAJ still gets a widget, but the widget is hidden and placed in no layout.
    widget(w, "Edt_YJQTAJ", contract)->hide();

    // The list comes first and the contract page second, matching the order of Pg_Control's
    // captions.
    v->addWidget(pages(w, {list, contract}), 1);
    host->resize(1200, 760);
}

// Lease money statistics: four buttons above two tabs, the totals grid and the record list.
void buildLeaseMoney(Window& w, QWidget* host) {
    auto* v = new QVBoxLayout(host);
    v->addLayout(buttonRow(w, {"Btn_LJQF", "Btn_SFTZ", "Btn_Refresh", "Btn_Close"}));
    auto* totals = new QWidget;
    (new QVBoxLayout(totals))->addWidget(widget(w, "StrGrd_Data"));
    auto* records = new QWidget;
    (new QVBoxLayout(records))->addWidget(widget(w, "Lv_Data"));
    v->addWidget(pages(w, {totals, records}), 1);
    host->resize(1000, 600);
}

// Each macro ties a window type to the function that lays out its view.
WY_REGISTER_VIEW(TFrm_11_ZLHT, buildContractRegister);
WY_REGISTER_VIEW(TFrm_5_ZLReport, buildLeaseMoney);

}  // namespace
}  // namespace wy::ui
