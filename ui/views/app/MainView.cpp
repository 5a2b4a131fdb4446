// The main window: menu, tool bar, banner, wizard pages, report list and status bar.
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>

#include "app/TFrm_Main.h"
#include "ui/ViewRegistry.h"
#include "ui/Widgets.h"

namespace wy::ui {
namespace {

// Builds the banner as a text label with a gradient style sheet. Its object name is "Image1", so
// lookups by that name find it.
QWidget* banner() {
    auto* l = new QLabel(QStringLiteral("Morvek物业管理软件"));
    l->setObjectName("Image1");
    l->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    l->setMinimumHeight(64);
    l->setStyleSheet(
        "QLabel{color:white;font-size:26px;font-weight:bold;padding-left:24px;"
        "background:qlineargradient(x1:0,y1:0,x2:1,y2:0,stop:0 #1d4f91,stop:1 #5b9bd5);}");
    return l;
}

// Builds a tab's row of tool buttons from TFrm_Main::pageButtons(page), taking each button's name
// and caption from the window's control of that name.
QWidget* wizardPage(Window& w, int page) {
    auto* pageWidget = new QWidget;
    auto* row = new QHBoxLayout(pageWidget);
    row->setContentsMargins(16, 16, 16, 16);
    // Stays true until the first visible button is placed, so arrows go only between visible
    // buttons. For A visible, B hidden and C visible, the row is A, B (hidden), ➜, C.
    bool first = true;
    for (const QString& name : TFrm_Main::pageButtons(page)) {
        Control& c = w.control(name);
        auto* b = new QToolButton;
        b->setObjectName(c.name());
        b->setText(c.caption());
        b->setMinimumSize(104, 56);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setStyleSheet("QToolButton{font-size:14px;}");
        // A hidden control still gets its button in the row, but it gets no arrow and leaves first
        // unchanged.
        if (!c.visible()) {
            b->setVisible(false);
            row->addWidget(b);
            continue;
        }
        if (!first) {
            // The arrows that show the order of work; each says what comes next, under the
            // mouse and when clicked.
            auto* arrow = new QToolButton;
            arrow->setText(QStringLiteral("➜"));
            arrow->setAutoRaise(true);
            arrow->setStyleSheet("QToolButton{color:#1d4f91;font-size:22px;border:none;}");
            // With caption " 收费 " and an empty hint, the text is "下一步:收费". The dash and the hint
            // are added only when there is a hint.
            const QString next = QStringLiteral("下一步:") + c.caption().trimmed() +
                                 (c.hint().isEmpty() ? QString() : QStringLiteral("——") + c.hint());
            arrow->setToolTip(next);
            // The click repeats the tooltip at the arrow's centre. Using arrow as the context ends
            // the connection when the arrow is destroyed.
            QObject::connect(arrow, &QToolButton::clicked, arrow, [arrow, next] {
                QToolTip::showText(arrow->mapToGlobal(arrow->rect().center()), next, arrow);
            });
            row->addWidget(arrow);
        }
        first = false;
        row->addWidget(b);
    }
    row->addStretch(1);
    return pageWidget;
}

void buildMainView(Window& w, QWidget* host) {
    // Host must be a QMainWindow, or main is null here.
    auto* main = qobject_cast<QMainWindow*>(host);
    // Menu: the groups in order, each with its items.
    QMenuBar* bar = main->menuBar();
    for (const QString& group : TFrm_Main::menuGroups()) {
        Control& g = w.control(group);
        QMenu* menu = bar->addMenu(g.caption());
        menu->menuAction()->setObjectName(group);
        // This scans every control once per group, so a MenuItem lands in the menu named by its
        // group, in controls() order. An item whose group is not in menuGroups() appears in no
        // menu.
        for (Control* c : w.controls()) {
            if (c->kind() != ControlKind::MenuItem || c->group() != group) continue;
            QAction* a = menu->addAction(c->caption());
            a->setObjectName(c->name());
            if (c->name() == "Mn_HelpFile") a->setShortcut(QKeySequence(Qt::Key_F1));
        }
    }
    // Tool bar.
    QToolBar* tools = main->addToolBar(QStringLiteral("工具栏"));
    tools->setMovable(false);
    // Every control whose group is "toolbar" gets a text button, whatever its kind, in controls()
    // order.
    for (Control* c : w.controls()) {
        if (c->group() != "toolbar") continue;
        auto* b = new QToolButton;
        b->setObjectName(c->name());
        b->setText(c->caption());
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        tools->addWidget(b);
    }
    tools->addSeparator();
    auto* exit = new QToolButton;
    exit->setObjectName("Btn_Exit");
    tools->addWidget(exit);

    auto* centre = new QWidget;
    auto* v = new QVBoxLayout(centre);
    v->setContentsMargins(6, 0, 6, 0);
    v->addWidget(banner());
    auto* tabs = new QTabWidget;
    tabs->setObjectName("pgMain");
    Control& pages = w.control("pgMain");
    // Tab i shows page i of the wizard and takes the i-th item of pgMain as its caption.
    for (int i = 0; i < pages.items().size(); ++i) tabs->addTab(wizardPage(w, i), pages.items()[i]);
    // The height cap keeps the tabs a strip, and the report grid, with stretch 1, takes the
    // remaining height.
    tabs->setMaximumHeight(140);
    v->addWidget(tabs);
    v->addWidget(makeWidget(w.control("Panel2")));
    v->addWidget(makeWidget(w.control("Label1")));
    auto* grid = makeWidget(w.control("StrGrd_Report"));
    static_cast<QTableView*>(grid)->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->addWidget(grid, 1);
    main->setCentralWidget(centre);
    auto* status = new QStatusBar;
    status->setObjectName("Stu_Main");
    main->setStatusBar(status);
    main->setStatusTip(QStringLiteral("欢迎使用Morvek物业管理软件"));
    main->resize(1100, 720);
}

WY_REGISTER_VIEW(TFrm_Main, buildMainView);

}  // namespace
}  // namespace wy::ui
