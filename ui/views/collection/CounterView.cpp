// The counter: the toolbar, the payment's header fields in four rows, the receivables grid (typed
// down the 本次缴纳 column with Enter, along the row with Tab) and the panel that adds a
// receivable. Alt+S and Ctrl+S save.
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>

#include "ui/ViewRegistry.h"
#include "ui/Widgets.h"
#include "ui/views/forms/EnterGoesDown.h"

namespace wy::ui {
namespace {

// Label and field pairs, row by row, in a grid of columns.
QGridLayout* fieldGrid(Window& w, const std::vector<std::vector<const char*>>& rows) {
    auto* g = new QGridLayout;
    for (int r = 0; r < int(rows.size()); ++r)
        for (int i = 0; i < int(rows[r].size()); ++i) {
            const QString name = QString::fromLatin1(rows[r][i]);
            Control& c = w.control(name);
            QWidget* field = widget(w, name);
            QWidget* label = name == "Cmb_LB" ? nullptr : new QLabel(c.caption());
            if (name == "Edt_FH") label = widget(w, "Cmb_LB");
            if (!label) continue;
            g->addWidget(label, r, 2 * i, Qt::AlignRight);
            g->addWidget(field, r, 2 * i + 1);
        }
    for (int col = 1; col < 8; col += 2) g->setColumnStretch(col, 1);
    return g;
}

void buildCounter(Window& w, QWidget* host) {
    auto* v = new QVBoxLayout(host);
    v->addLayout(
        buttonRow(w, {"Btn_New", "Btn_Save", "Btn_Void", "Btn_Print", "Btn_Query", "Btn_Close"}));
    v->addWidget(titleLabel(w.caption()));
    v->addLayout(fieldGrid(w, {{"Edt_FH", "Edt_YZXM", "Edt_MJ", "Edt_SFMJ"},
                               {"Dat_RZRQ", "Edt_RZRS", "Dat_DJRQ", "Edt_YF"},
                               {"Edt_DJH", "cmbFKFS", "Edt_JSR", "Cmb_SKR"},
                               {"Edt_SSHJ", "Edt_SK", "Edt_ZL"}}));
    auto* grid = static_cast<QTableView*>(widget(w, "StrGrd_PJ"));
    new EnterGoesDown(grid);
    v->addWidget(grid, 1);

    auto* add = new QGroupBox(QStringLiteral("补充登账"));
    add->setLayout(fieldGrid(w, {{"Cmb_SFFX", "Cmb_ZXLB", "Edt_YSJE", "Edt_Year"},
                                 {"Cmb_CBLB", "Edt_SCDS", "Edt_ZXDS"}}));
    qobject_cast<QGridLayout*>(add->layout())->addWidget(widget(w, "Btn_AddSF"), 1, 6, 1, 2);
    v->addWidget(add);

    // The money fields a cashier reads out, larger. (The widgets laid out above: widget() would
    // make new ones.)
    for (const char* name : {"Edt_SSHJ", "Edt_SK", "Edt_ZL"}) {
        QWidget* field = host->findChild<QWidget*>(QString::fromLatin1(name));
        QFont f = field->font();
        f.setBold(true);
        f.setPointSizeF(f.pointSizeF() * 1.3);
        field->setFont(f);
    }
    auto* save = host->findChild<QPushButton*>("Btn_Save");
    auto* ctrlS = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), host);
    ctrlS->setContext(Qt::WindowShortcut);
    QObject::connect(ctrlS, &QShortcut::activated, save, [save] {
        if (save->isEnabled()) save->click();
    });
    host->resize(1100, 720);
}

// The finder: dates, house number, the void check box and 查找 above the list.
void buildFinder(Window& w, QWidget* host) {
    auto* v = new QVBoxLayout(host);
    v->addWidget(titleLabel(w.caption()));
    auto* top = new QGridLayout;
    top->addWidget(new QLabel(w.control("Dat_From").caption()), 0, 0);
    top->addWidget(widget(w, "Dat_From"), 0, 1);
    top->addWidget(new QLabel(w.control("Dat_To").caption()), 0, 2);
    top->addWidget(widget(w, "Dat_To"), 0, 3);
    top->addWidget(new QLabel(w.control("Edt_FH").caption()), 1, 0);
    top->addWidget(widget(w, "Edt_FH"), 1, 1);
    top->addWidget(widget(w, "Chk_ZF"), 1, 2, Qt::AlignLeft);
    top->addWidget(widget(w, "Btn_Find"), 1, 3);
    v->addLayout(top);
    v->addWidget(widget(w, "Lv_Data"), 1);
    v->addLayout(buttonRow(w, {"Btn_OK", "Btn_Cancel"}));
    host->resize(520, 420);
}

WY_REGISTER_VIEW(TFrm_5_SFKP, buildCounter);
WY_REGISTER_VIEW(TFrm_11_ZLSK, buildCounter);
WY_REGISTER_VIEW(TFrm_9_FindDj, buildFinder);

}  // namespace
}  // namespace wy::ui
