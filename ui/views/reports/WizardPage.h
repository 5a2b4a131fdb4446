#pragma once
// A page of a report wizard: a tab with its heading in bold above what the page holds.
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace wy::ui {

inline QVBoxLayout* wizardPage(QTabWidget* tabs, const QString& heading) {
    auto* p = new QWidget;
    auto* v = new QVBoxLayout(p);
    auto* head = new QLabel(heading);
    head->setStyleSheet("font-weight: bold; color: #1f4e8c");
    v->addWidget(head);
    tabs->addTab(p, heading);
    return v;
}

}  // namespace wy::ui
