/*
 * Creates the Qt widgets for a Window's controls and lays them out. makeWidget maps each control
 * kind to one widget and gives it the control's name, which is how widgets are found again later.
 * widget, buttonRow, toolbarRow and formRows build on it, and buildAutoView sorts a window's
 * controls by kind into one vertical layout for windows with no registered view. Menu items get no
 * widget and become named actions on the host instead.
 */
#include "ui/Widgets.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTreeView>
#include <QTreeWidget>

#include "ui/GridView.h"

namespace wy::ui {

// Every kind except MenuItem gets a new widget, owned by parent when one is given; MenuItem
// returns nullptr, which callers must not place in a layout.
QWidget* makeWidget(Control& c, QWidget* parent) {
    QWidget* w = nullptr;
    switch (c.kind()) {
        case ControlKind::Button:
            w = new QPushButton(c.caption(), parent);
            break;
        case ControlKind::Edit:
            w = new QLineEdit(parent);
            break;
        case ControlKind::Memo: {
            auto* m = new QPlainTextEdit(parent);
            m->setMinimumHeight(60);
            // As in the forms the clerks know, Tab leaves a memo for the next field.
            m->setTabChangesFocus(true);
            w = m;
            break;
        }
        case ControlKind::Combo: {
            auto* cb = new QComboBox(parent);
            // Room for at least 12 characters, so a combo does not shrink to fit short items.
            cb->setMinimumContentsLength(12);
            cb->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            w = cb;
            break;
        }
        case ControlKind::Check:
            w = new QCheckBox(c.caption(), parent);
            // No wider than its box and text: a click beside them would not tick it.
            w->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
            break;
        case ControlKind::Radio:
            w = new QRadioButton(c.caption(), parent);
            break;
        case ControlKind::Label: {
            auto* l = new QLabel(c.caption(), parent);
            l->setWordWrap(true);
            w = l;
            break;
        }
        case ControlKind::Grid: {
            auto* t = new GridView(parent);
            t->verticalHeader()->setVisible(false);
            // Rows 24 px high with no row numbers, and only one cell selected at a time.
            t->verticalHeader()->setDefaultSectionSize(24);
            t->setAlternatingRowColors(true);
            t->setSelectionMode(QAbstractItemView::SingleSelection);
            t->horizontalHeader()->setHighlightSections(false);
            w = t;
            break;
        }
        case ControlKind::ListView: {
            // A flat tree without root decoration serves as a multi-column list, with whole rows
            // selected and headers that take clicks.
            auto* t = new QTreeView(parent);
            t->setRootIsDecorated(false);
            t->setUniformRowHeights(true);
            t->setAlternatingRowColors(true);
            t->setSelectionBehavior(QAbstractItemView::SelectRows);
            t->setSelectionMode(QAbstractItemView::SingleSelection);
            t->header()->setSectionsClickable(true);
            t->header()->setStretchLastSection(true);
            w = t;
            break;
        }
        case ControlKind::Tree: {
            auto* t = new QTreeWidget(parent);
            t->setHeaderHidden(true);
            w = t;
            break;
        }
        case ControlKind::Pages: {
            auto* tabs = new QTabWidget(parent);
            // One empty page for each item of the control, captioned with that item.
            for (const QString& caption : c.items()) tabs->addTab(new QWidget(tabs), caption);
            w = tabs;
            break;
        }
        case ControlKind::Status:
            w = new QStatusBar(parent);
            break;
        case ControlKind::Date: {
            auto* d = new QDateEdit(parent);
            d->setCalendarPopup(true);
            d->setDisplayFormat("yyyy-MM-dd");
            w = d;
            break;
        }
        case ControlKind::MenuItem:
            return nullptr;
    }
    w->setObjectName(c.name());
    return w;
}

QWidget* widget(Window& w, const QString& name, QWidget* parent) {
    return makeWidget(w.control(name), parent);
}

QHBoxLayout* buttonRow(Window& w, const QStringList& names) {
    auto* row = new QHBoxLayout;
    // The stretch comes first, so the buttons sit at the right.
    row->addStretch(1);
    for (const QString& n : names) row->addWidget(widget(w, n));
    return row;
}

QHBoxLayout* toolbarRow(Window& w, const QStringList& names) {
    auto* row = new QHBoxLayout;
    for (const QString& n : names) row->addWidget(widget(w, n));
    row->addStretch(1);
    return row;
}

QFormLayout* formRows(Window& w, const QStringList& names) {
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (const QString& n : names) {
        Control& c = w.control(n);
        QWidget* field = makeWidget(c);
        // Check boxes and radio buttons show their caption themselves, so their row gets no label
        // and the caption is not shown twice.
        if (c.kind() == ControlKind::Check || c.kind() == ControlKind::Radio)
            form->addRow(QString(), field);
        else
            form->addRow(c.caption(), field);
    }
    return form;
}

namespace {
QLabel* styleTitle(QLabel* l) {
    QFont f = l->font();
    f.setBold(true);
    // 1.3 times the current size: 10 pt becomes 13 pt.
    f.setPointSizeF(f.pointSizeF() * 1.3);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    return l;
}
}  // namespace

QWidget* titleLabel(const QString& text, QWidget* parent) {
    return styleTitle(new QLabel(text, parent));
}

QWidget* titleWidget(Window& w, const QString& name) {
    // The named control must be a Label, because its widget is cast to QLabel.
    return styleTitle(static_cast<QLabel*>(widget(w, name)));
}

QWidget* textLabel(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    return l;
}

// Places, from the top: labels, radio buttons in one row, fields, large widgets, a row of buttons,
// status bars, then menu items as actions on the host.
void buildAutoView(Window& w, QWidget* host) {
    auto* v = new QVBoxLayout(host);
    QStringList fields, buttons, radios;
    QList<Control*> big, labels, status, menus;
    for (Control* c : w.controls()) {
        switch (c->kind()) {
            case ControlKind::Edit:
            case ControlKind::Combo:
            case ControlKind::Date:
            case ControlKind::Check:
            case ControlKind::Memo:
                fields << c->name();
                break;
            case ControlKind::Radio:
                radios << c->name();
                break;
            case ControlKind::Button:
                buttons << c->name();
                break;
            case ControlKind::Label:
                labels << c;
                break;
            case ControlKind::Grid:
            case ControlKind::ListView:
            case ControlKind::Tree:
            case ControlKind::Pages:
                big << c;
                break;
            case ControlKind::Status:
                status << c;
                break;
            case ControlKind::MenuItem:
                menus << c;
                break;
        }
    }
    for (Control* l : labels) {
        // The control named Lb_Title becomes the bold, centred title; other labels wrap as plain
        // text.
        v->addWidget(l->name() == "Lb_Title" ? titleWidget(w) : makeWidget(*l));
    }
    if (!radios.isEmpty()) {
        auto* box = new QHBoxLayout;
        for (const QString& r : radios) box->addWidget(widget(w, r));
        box->addStretch(1);
        v->addLayout(box);
    }
    if (!fields.isEmpty()) {
        // Many fields go into two columns, the way a record card is laid out.
        if (fields.size() > 8) {
            auto* cols = new QHBoxLayout;
            // The left column takes the larger half: 11 fields give 6 on the left and 5 on the
            // right.
            int half = int(fields.size() + 1) / 2;
            cols->addLayout(formRows(w, fields.mid(0, half)));
            cols->addSpacing(16);
            cols->addLayout(formRows(w, fields.mid(half)));
            v->addLayout(cols);
        } else {
            v->addLayout(formRows(w, fields));
        }
    }
    // Each large widget gets stretch 1, so they share the spare height; with none, a stretch keeps
    // the buttons at the bottom.
    for (Control* c : big) v->addWidget(makeWidget(*c), 1);
    if (big.isEmpty()) v->addStretch(1);
    if (!buttons.isEmpty()) v->addLayout(buttonRow(w, buttons));
    for (Control* s : status) v->addWidget(makeWidget(*s));
    for (Control* m : menus) {
        // Each action carries the menu item's name, as widgets carry their controls' names.
        auto* a = new QAction(m->caption(), host);
        a->setObjectName(m->name());
        host->addAction(a);
    }
}

}  // namespace wy::ui
