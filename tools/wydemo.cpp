// Builds the demonstration office of this build (every schema step, then the demonstration
// scripts) into a new data file, as a first start without it would. The build embeds the file in
// the program, whose first start then copies it instead of running the scripts:
//   build/wydemo out.db
#include <QCoreApplication>
#include <QFile>
#include <cstdio>

#include "db/TDm.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: wydemo out.db\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QFile::remove(out);  // always made anew from the steps of this build
    try {
        wy::TDm::Options o;
        o.path = out;
        o.demoData = true;
        o.durable = false;
        wy::TDm dm(o);
        if (dm.integer("SELECT COUNT(*) FROM Tb_FYXX") == 0) {
            std::fprintf(stderr, "wydemo: the demonstration office has no houses\n");
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "wydemo: %s\n", e.what());
        QFile::remove(out);
        return 1;
    }
    return 0;
}
