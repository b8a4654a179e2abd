#include "platform/qt/Launch.h"

#include <QApplication>
#include <QIcon>
#include <QRandomGenerator>
#include <QStandardPaths>

#include "platform/Run.h"
#include "platform/qt/QtAccelerometer.h"
#include "platform/qt/QtClock.h"
#include "platform/qt/QtFiles.h"
#include "platform/qt/QtHost.h"
#include "platform/qt/QtLifeCycle.h"
#include "platform/qt/QtLocalStore.h"
#include "platform/qt/QtSaveDialog.h"
#include "platform/qt/QtSoundOutput.h"
#include "platform/qt/QtTimers.h"
#include "platform/qt/StageView.h"

namespace platform {

int launch(int argc, char** argv, const LaunchOptions& options) {
    // Everything is painted in software; loading OpenGL all the same costs start-up time and memory.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION")) qputenv("QT_XCB_GL_INTEGRATION", "none");

    const QApplication application(argc, argv);
    const QString name = QString::fromStdString(options.name);
    QApplication::setApplicationName(name);
    QApplication::setDesktopFileName(name);
    QApplication::setWindowIcon(QIcon(":/assets/" + name + ".svg"));

    StageView window(QString::fromStdString(options.title));
    if (options.windowSize) {
        window.makeFixedWindow(*options.windowSize);
    } else {
        window.makeFullScreen();
    }

    QtTimers timers;
    QtAccelerometer accelerometer;
    QtClock clock;
    QtFiles files;
    QtHost host(window);
    QtLifeCycle lifeCycle(window);
    QtLocalStore store(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), timers);
    SeededRandom random(QRandomGenerator::system()->generate64());
    QtSaveDialog saveDialog(window, lifeCycle);
    QtSoundOutput soundOutput(timers);
    const Run run({accelerometer, clock, files, host, lifeCycle, store, random, saveDialog, soundOutput, timers});

    Stage stage(window.stageSize());
    window.setStage(&stage);
    stage.addChild(options.makeRoot());
    window.show();
    const int status = QApplication::exec();
    store.close();
    window.setStage(nullptr);
    return status;
}

}  // namespace platform
