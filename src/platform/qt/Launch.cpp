#include "platform/qt/Launch.h"

#include <QApplication>
#include <QIcon>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <cstdlib>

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
namespace {

void setQtDefaults() {
    // Everything is painted in software; loading OpenGL all the same costs start-up time and memory.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION")) qputenv("QT_XCB_GL_INTEGRATION", "none");
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    // Wayland takes the focus while the window is dragged, and only X11 lets us tell that from a real loss.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb;wayland");
#endif
}

}  // namespace

void launch(int argc, char** argv, const LaunchOptions& options) {
    setQtDefaults();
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
    window.setStage(stage);
    // The app measures the stage only once, so it waits for the size that the window system grants.
    window.showThen([&] { stage.addChild(options.makeRoot()); });
    const int status = QApplication::exec();

    files.finish();
    store.close();
    // Qt 6.4 cannot be taken down safely while libpulse's thread runs, and nothing stops that thread: it may call into
    // a sink that is gone (see QtSoundOutput), and it aborts when Qt's static destructors disconnect under it.
    std::_Exit(status);
}

}  // namespace platform
