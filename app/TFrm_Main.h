#pragma once
#include <vector>

#include "core/Window.h"

namespace wy {

// The main window: wizard pages of module buttons, tool buttons, the report list, the menu with
// every command by module number, and the status bar. The only window that is not modal.
class TFrm_Main : public Window {
    Q_OBJECT
public:
    explicit TFrm_Main(Context& ctx);

    // A menu command: its item, caption, module number (0 for none) and what it does.
    struct Command {
        QString item;
        QString caption;
        qint64 module;
        QString group;
        bool shown;
        std::function<void()> run;
    };
    struct WizardButton {
        QString name;
        qint64 module;
        QString caption;
        int page;
        bool shown;
        QString hint;  // what the step is for, shown under the mouse
    };
    static const std::vector<WizardButton>& wizardButtons();
    // The buttons of a wizard page in the order of work, the arrows' order (结束抄表 last).
    static QStringList pageButtons(int page);
    static QStringList menuGroups();
    static QStringList pageCategories();

    Control& pgMain;
    Control& StrGrd_Report;
    Control& Stu_Main;
    Control& Panel2;
    Control& Label1;
    Control& SpeedButton1;
    Control& Btn_Exit;

    void FormShow() override;
    bool closeCommand() override;
    void ApplicationHint(const QString& hint) override;

    void pgMainChange();
    void LoadReportList(const QString& category);
    void StrGrd_ReportDblClick();
    void OpenReport(int flag, const QString& number);
    // The access check of a wizard button, then its command.
    void CheckModuleAccess(qint64 module);
    void DispatchModule(qint64 module);
    void WriteExitLog();
    void Initialise();
    void ExitByMenu();

    const std::vector<Command>& commands() const { return commands_; }

private:
    void addCommand(const QString& item, const QString& caption, qint64 module,
                    const QString& group, bool shown, std::function<void()> run);
    std::function<void()> opens(const QString& window, Params params = {}, bool withLevel = true);
    std::function<void()> openQueryWizard(const QString& category, const QString& view);
    void openAddress(const QString& setting, const QString& fallback);
    // Opens a web address or a help document; says so when the desktop has no browser.
    void openInBrowser(const QString& address);
    std::optional<QString> askYear();

    std::vector<Command> commands_;
    bool exiting_ = false;
};

}  // namespace wy
