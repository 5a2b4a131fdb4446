#pragma once
// Plays scenario files: window-by-window scripts in the system's own names.
//
//   scenario "wrong password is refused"     a new scenario on a fresh database
//   database demo                            start from the demonstration office
//   clock "2026-12-11 09:30:00"              fix the clock
//   engine sqlite|server                     the rest of the scenario plays on that engine only
//   sql "INSERT ..."                         set data up
//   login SYSTEM                             be that operator without the login window
//   level 2                                  the access level the main window last set
//   start                                    run the program: login window, then main window
//   open TFrm_JCXX Selector=23 AccessLevel=2 open a window modally with inputs
//   set Edt_YHBH "A01"                       type or choose a value (fires Change)
//   cell StrGrd_Param 0 3 "text"             edit a grid cell (col row)
//   type StrGrd_ZH "text" | key StrGrd_ZH tab|enter   type into the current cell; Tab or Enter
//                                            moves on to the next editable cell
//   click Btn_Save | dblclick Lv_Data 2 | select Lv_Data 2 | enter Edt_X | header Lv_Data 3
//   check Lv_Mod 1 true | page pgMain 2 | close
//   key Lv_FY space                          Space on a check list: ticks or unticks its
//                                            current row, whichever of its cells is current
//   (enter: the field's Enter handler, else the default button, else the next field; on a
//   grid or list only its Enter handler, opening the current row)
//   answer yes|no|ok|cancel | answer text "2025" | answer file "/path"
//   clipboard "a\tb\n"                      what the clipboard holds (\t \n \r escapes)
//   cancel job at 100                        the person cancels the next long job (shell().runJob)
//                                            once its progress reaches 100
//   logic select Lv_Mod                      a step no person can take on the screen, played
//                                            on the window logic in the real-view run too
//   expect message "text" [caption "提示"]   the next thing shown to the person
//   expect no message
//   expect window TFrm_Main | expect no window
//   expect Edt_X "value"                     a control's value; or a property:
//   expect Btn_Save.enabled false            text caption enabled visible readonly checked
//                                            itemindex items item.N rowcount colcount row
//                                            cell.C.R rowchecked.R colwidth.C hint tag focus
//                                            fixedcols line.N (of a memo) col
//                                            cells.R (a grid row's cells joined by "|")
//   expect sql "SELECT ..." "a,b|c,d"        cells joined by "," and rows by "|"
//   expect url "..." | expect restarted | expect quit | expect progress "title"
//   fail update on Tb_X [when YHXM = '坏名'] with "写入失败"
//                                            every such write on the table fails from now on
//                                            with that message (insert|update|delete)
//   file "$TMP/x.bak" "text"                 write a file ("$TMP" is the scenario's own folder)
//   truncate "$TMP/x.bak" 4096               cut a file to that many bytes
#include <QString>
#include <QStringList>
#include <vector>

namespace wy::test {

struct ScenarioResult {
    QString name;
    QString file;
    int line = 0;  // where it failed
    QString failure;
    bool ok() const { return failure.isEmpty(); }
};

struct Scenario {
    QString name;
    QString file;
    int firstLine = 0;
    std::vector<std::pair<int, QString>> lines;  // line number, text
};

std::vector<Scenario> loadScenarios(const QString& file);
// realViews: played through the windows' real views (offscreen) as a person would: clicks on
// the widgets and rows, typed keys, Enter, the close box, the real message boxes answered.
// onServer: on a database of its own on the server in WY_TEST_PG.
ScenarioResult runScenario(const Scenario& scenario, bool realViews = false, bool onServer = false);
QStringList scenarioFiles();

}  // namespace wy::test
