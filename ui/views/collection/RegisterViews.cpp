// The prepayment and refund registers: the tool buttons, the filter above the pages, the list
// on the first page and the registration card on the second.
#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>

#include "ui/ViewRegistry.h"
#include "ui/Widgets.h"

namespace wy::ui {
namespace {

QLabel* fieldLabel(Window& w, const QString& name) {
    auto* l = new QLabel(w.control(name).caption());
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// The card: label/field pairs, two to a row.
QWidget* card(Window& w, const QStringList& fields, QList<QWidget*>& made) {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    auto* grid = new QGridLayout;
    for (int i = 0; i < fields.size(); ++i) {
        grid->addWidget(fieldLabel(w, fields[i]), i / 2, (i % 2) * 2);
        made << widget(w, fields[i]);
        grid->addWidget(made.last(), i / 2, (i % 2) * 2 + 1);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    v->addLayout(grid);
    v->addStretch(1);
    return page;
}

void buildRegister(Window& w, QWidget* host, const QStringList& tools, const QStringList& fields,
                   const QStringList& belowList) {
    auto* v = new QVBoxLayout(host);
    auto* toolRow = new QHBoxLayout;
    for (const QString& b : tools) toolRow->addWidget(widget(w, b));
    toolRow->addStretch(1);
    v->addLayout(toolRow);

    auto* filter = new QHBoxLayout;
    for (const char* name : {"Dat_From", "Dat_To", "Cmb_FindTKLB", "Cmb_FindSKR"}) {
        const QString n = QString::fromLatin1(name);
        filter->addWidget(new QLabel(w.control(n).caption()));
        filter->addWidget(widget(w, n), 1);
    }
    v->addLayout(filter);

    auto* tabs = new QTabWidget;
    tabs->setObjectName("Pg_Control");
    auto* list = new QWidget;
    auto* lv = new QVBoxLayout(list);
    lv->addWidget(widget(w, "StrGrd_Data"), 1);
    if (!belowList.isEmpty()) {
        auto* totals = new QHBoxLayout;
        for (const QString& l : belowList) totals->addWidget(widget(w, l));
        totals->addStretch(1);
        lv->addLayout(totals);
    }
    const QStringList captions = w.control("Pg_Control").items();
    tabs->addTab(list, captions.value(0));
    QList<QWidget*> made;
    tabs->addTab(card(w, fields, made), captions.value(1));
    v->addWidget(tabs, 1);
    // Once the card is in the window: Tab goes through the fields a clerk types, in the order
    // given; the read-only ones (what the house lookup fills) are skipped.
    QWidget* previous = nullptr;
    for (int i = 0; i < fields.size(); ++i) {
        QWidget* field = made[i];
        if (w.control(fields[i]).readOnly()) {
            field->setFocusPolicy(Qt::ClickFocus);
            continue;
        }
        if (previous) QWidget::setTabOrder(previous, field);
        previous = field;
    }

    host->resize(1000, 640);
}

void buildPrepayments(Window& w, QWidget* host) {
    buildRegister(
        w, host, {"Btn_Add", "Btn_Delete", "Btn_Save", "Btn_Refresh", "Btn_Close"},
        {"Edt_YZFH", "Edt_TKDH", "Edt_YZXM", "Cmb_TKLB", "Edt_TKRQ", "Edt_FWMJ", "Edt_PZH",
         "Cmb_SKR", "Edt_JE", "Edt_BZ", "Cmb_SFXM", "Edt_SFMJ", "Edt_CZRK", "Edt_FYFX"},
        {});
}

void buildRefunds(Window& w, QWidget* host) {
    buildRegister(w, host,
                  {"Btn_Add", "Btn_Modify", "Btn_Delete", "Btn_Save", "Btn_Refresh", "Btn_Close"},
                  {"Edt_YZFH", "Edt_TKDH", "Edt_YZXM", "Cmb_TKLB", "Dat_TKRQ", "Edt_FWMJ",
                   "Edt_PZH", "Cmb_SKR", "Edt_JE", "Edt_BZ"},
                  {"Lb_Count", "Lb_Total"});
}

}  // namespace

WY_REGISTER_VIEW(TFrm_5_YSK, buildPrepayments);
WY_REGISTER_VIEW(TFrm_5_TK, buildRefunds);

}  // namespace wy::ui
