#include "app/startup.h"

#include "app/screen_table.h"
#include "app/screen_wiring.h"
#include "app/screens.h"
#include "app/splash_window.h"
#include "app/startup_log.h"
#include "app/toolkit_language.h"
#include "data/data_store.h"
#include "kit/hint_bubble.h"
#include "menu/main_menu.h"
#include "platform/message_service.h"
#include "platform/single_instance.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <memory>

namespace {

const QString kAlreadyRunning = QStringLiteral("¡¡ El Trazela ya está funcionando !!\r Mira en la barra de tareas...");

// Closes the splash window when the main window is shown for the first time;
// a main window shown after an aborted start closes itself.
class SplashCloser final : public QObject {
public:
    SplashCloser(QWidget* mainWindow, TBienvenida* splash, const bool& aborted)
        : QObject(mainWindow)
        , splash_(splash)
        , aborted_(aborted)
    {
        mainWindow->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && splash_) {
            splash_->close();
            splash_ = nullptr;
            if (aborted_)
                static_cast<QWidget*>(watched)->close();
        }
        return false;
    }

private:
    QPointer<TBienvenida> splash_;
    const bool& aborted_;
};

// Shows, on the GUI thread, the messages of loaders running on another; each
// loader waits until the pupil has closed its message, as if it ran there.
class GuiThreadMessages final : public MessageService {
public:
    explicit GuiThreadMessages(MessageService& shown)
        : shown_(shown)
    {
    }

    void show(const QString& text) override
    {
        QMetaObject::invokeMethod(qApp, [this, &text] { shown_.show(text); }, connection());
    }

    bool ask(const QString& text) override
    {
        bool answer = false;
        QMetaObject::invokeMethod(qApp, [&] { answer = shown_.ask(text); }, connection());
        return answer;
    }

private:
    // The GUI thread's own messages are shown at once.
    static Qt::ConnectionType connection()
    {
        return QThread::currentThread() == qApp->thread() ? Qt::DirectConnection : Qt::BlockingQueuedConnection;
    }

    MessageService& shown_;
};

} // namespace

TableLoading::TableLoading(DataStore& store, TBienvenida* splash)
    : store_(store)
    , splash_(splash)
{
}

void TableLoading::load(const ScreenEntry& entry)
{
    if (entry.progress > 0 && splash_)
        // At once on the splash's thread; queued to it from the loading thread.
        QMetaObject::invokeMethod(splash_, [splash = splash_, value = entry.progress] { splash->setProgress(value); });
    if (entry.load)
        entry.load(store_);
    loaded_.push_back(entry.name);
}

bool TableLoading::loadAll(const std::vector<ScreenEntry>& screens)
{
    for (int group = 0; group <= kLastCreationGroup; ++group) {
        for (const ScreenEntry& entry : screens)
            if (entry.group == group && (!entry.animatedOnly || store_.run.animationEnabled))
                load(entry);
        if (group > 0 && store_.run.startupAborted)
            return false;
    }
    return true;
}

bool TableLoading::loadAllAside(const std::vector<ScreenEntry>& screens, const std::function<void()>& alongside)
{
    GuiThreadMessages messages(messageService());
    MessageService* before = setMessageService(&messages);
    bool completed = false;
    QEventLoop waiting;
    const std::unique_ptr<QThread> loader(QThread::create([&] { completed = loadAll(screens); }));
    QObject::connect(loader.get(), &QThread::finished, &waiting, &QEventLoop::quit);
    loader->start();
    if (alongside)
        alongside();
    // The loader's end reaches this loop as a queued call, even if it came first.
    waiting.exec();
    loader->wait();
    setMessageService(before);
    return completed;
}

void startDataStore(DataStore& store, const DataStore::StartOptions& options)
{
    toolkit_language::install(0);
    store.initialise(options);
    toolkit_language::install(toolkit_language::runLanguage(store.run.languageFolder));
}

int runProgram(int argc, char** argv)
{
    StartupLog log;
    // The manifest check reads every file of the data folder: it runs while
    // the toolkit starts.
    const std::shared_future<QStringList> manifestCheck = DataStore::manifestCheckOf(QDir::currentPath());
    QApplication app(argc, argv);
    Tform0::decodePicturesAside();
    log.phase("application");
    QApplication::setApplicationDisplayName(QStringLiteral("Trazela 2016/17"));

    DataStore& store = DataStore::instance();
    startDataStore(store, {QApplication::arguments().mid(1), QDir::currentPath(), QApplication::applicationDirPath(),
                           nullptr, true, manifestCheck});
    log.phase("data store");

    SingleInstanceGuard guard;
    switch (guard.acquire()) {
    case SingleInstanceGuard::Outcome::HeldElsewhere:
        messageService().show(kAlreadyRunning);
        return EXIT_SUCCESS;
    case SingleInstanceGuard::Outcome::Unavailable:
        QTextStream(stderr) << "Trazela: no single-instance lock can be made at " << guard.lockPath()
                            << "; starting without one.\n";
        break;
    case SingleInstanceGuard::Outcome::Held:
        break;
    }
    if (store.run.startupAborted)
        return EXIT_FAILURE;

    installHintBubbles();
    TBienvenida splash(store.pictures.chica);
    splash.show();
    log.phase("splash");

    const std::vector<ScreenEntry> table = programScreens();
    settleAnimation(store.run, table);
    Screens screens(store);
    wireScreens(screens, store);
    // The animated world, when there is one, will be the main window with animation on.
    QWidget* mainWindow = nullptr;
    TableLoading loading(store, &splash);
    // The main window reads only what the data store's start read: it is made
    // while the tables load.
    const bool loaded = loading.loadAllAside(table, [&] {
        mainWindow = &*screens.form0;
        log.phase("main menu");
    });
    if (!loaded)
        return EXIT_FAILURE;
    log.phase("tables");
    new SplashCloser(mainWindow, &splash, store.run.startupAborted);
    mainWindow->show();
    log.phase("main window shown");
    QTimer::singleShot(0, [&log] { log.phase("event loop"); });
    return QApplication::exec();
}
