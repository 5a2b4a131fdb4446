// Every scenario file under tests/scenarios is one test; each scenario in it runs on a fresh
// database and reports the line where it failed.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "tests/ScenarioRunner.h"
#include "tests/TestDb.h"

namespace wy::test {
namespace {

class ScenarioFile : public ::testing::TestWithParam<std::string> {};
// The same scenarios through the real views: what a person's mouse and keyboard do.
class ScenarioFileRealViews : public ScenarioFile {};
// The same scenarios on the office server in WY_TEST_PG (headless).
class ScenarioFileOnServer : public ScenarioFile {};

std::vector<std::string> files() {
    std::vector<std::string> out;
    for (const QString& f : scenarioFiles()) out.push_back(f.toStdString());
    return out;
}

void playAll(const std::string& file, bool realViews, bool onServer = false) {
    const auto scenarios = loadScenarios(QString::fromStdString(file));
    ASSERT_FALSE(scenarios.empty()) << file;
    for (const Scenario& s : scenarios) {
        ScenarioResult r = runScenario(s, realViews, onServer);
        EXPECT_TRUE(r.ok()) << QFileInfo(r.file).fileName().toStdString() << ":" << r.line << " ["
                            << r.name.toStdString() << "] " << r.failure.toStdString();
    }
}

TEST_P(ScenarioFile, Plays) {
    playAll(GetParam(), false);
}

TEST_P(ScenarioFileRealViews, Plays) {
    playAll(GetParam(), true);
}

TEST_P(ScenarioFileOnServer, Plays) {
    if (serverConnection().isEmpty()) GTEST_SKIP() << "no server given in WY_TEST_PG";
    playAll(GetParam(), false, true);
}

std::string fileName(const ::testing::TestParamInfo<std::string>& info) {
    // "registry/house_list.scn" is named registry_house_list.
    const QFileInfo file(QString::fromStdString(info.param));
    return QString(file.dir().dirName() + "_" + file.baseName()).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Scenarios, ScenarioFile, ::testing::ValuesIn(files()), fileName);
INSTANTIATE_TEST_SUITE_P(RealViews, ScenarioFileRealViews, ::testing::ValuesIn(files()), fileName);
INSTANTIATE_TEST_SUITE_P(OnServer, ScenarioFileOnServer, ::testing::ValuesIn(files()), fileName);

}  // namespace
}  // namespace wy::test
