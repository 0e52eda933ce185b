// Linked into every test program: before main() runs it gives the program a home, XDG
// folders and a working folder of its own, removed when the program ends, so that a test
// run by hand writes no file association, settings or project anywhere else.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

#ifdef __SANITIZE_ADDRESS__
#include <chrono>
#include <thread>
#endif

namespace {

#ifdef __SANITIZE_ADDRESS__
// Qt lets a finished thread go on ending after wait() has returned. The leak check that runs
// when the program ends stops every thread to look at its memory, and fails on its own when
// one is half gone, so the program first lets its threads end; at most a few seconds, for a
// thread that stays.
void letThreadsEnd()
{
    using namespace std::chrono;
    const auto giveUp = steady_clock::now() + seconds(5);
    while (
        QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size()
            > 1
        && steady_clock::now() < giveUp)
        std::this_thread::sleep_for(milliseconds(5));
}
#endif

class PrivateHome
{
public:
    PrivateHome()
    {
        if (!root.isValid()) {
            std::fprintf(stderr, "cannot create a private home: %s\n",
                         qPrintable(root.errorString()));
            std::exit(1);
        }
        const QString path = root.path();
        use("HOME", path);
        use("XDG_DATA_HOME", folder(path + "/xdg-data"));
        use("XDG_CONFIG_HOME", folder(path + "/xdg-config"));
        use("XDG_CACHE_HOME", folder(path + "/xdg-cache"));
        // Qt accepts a runtime folder only when no one else may read it.
        const QString runtime = folder(path + "/xdg-runtime");
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        use("XDG_RUNTIME_DIR", runtime);
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        const QString work = folder(path + "/work");
        if (!QDir::setCurrent(work)) {
            std::fprintf(stderr, "cannot work in %s\n", qPrintable(work));
            std::exit(1);
        }
#ifdef __SANITIZE_ADDRESS__
        // Runs before the leak check, which the sanitizer set up first.
        std::atexit(letThreadsEnd);
#endif
    }

private:
    static QString folder(const QString &path)
    {
        if (!QDir().mkpath(path)) {
            std::fprintf(stderr, "cannot create %s\n", qPrintable(path));
            std::exit(1);
        }
        return path;
    }

    static void use(const char *name, const QString &value)
    {
        qputenv(name, QFile::encodeName(value));
    }

    QTemporaryDir root;
};

const PrivateHome privateHome;

} // namespace
