#include "platform/qt/desktop_opener.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <utility>

namespace qtui {

namespace {

constexpr int kQueryMs = 5000;
// How long the opener is watched for a failure. A desktop's opener hands the file on and ends;
// the plain xdg-open runs the program it found until that ends, so a longer run means taken.
constexpr int kOpenerMs = 1500;

// One file on its way to the desktop: the two xdg-mime queries, then xdg-open, each started when
// the one before has ended. Owned by the application while it runs, so that a window closed
// meanwhile takes nothing with it; it deletes itself at the end.
class DesktopOpening final : public QObject {
public:
    DesktopOpening(QString file, std::function<void()> notOpened)
        : QObject(QCoreApplication::instance()), file_(std::move(file)), notOpened_(std::move(notOpened)) {}

    void Start() {
        mime_ = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
        if (mime_.isEmpty()) return Open();
        Query({QStringLiteral("query"), QStringLiteral("filetype"), file_}, [this](const QString* type) {
            if (type == nullptr || type->isEmpty()) return Open();
            Query({QStringLiteral("query"), QStringLiteral("default"), *type}, [this](const QString* program) {
                // Only a tool that answered, and answered nothing, says that no program is there.
                if (program != nullptr && program->isEmpty()) return Fail();
                Open();
            });
        });
    }

private:
    // Runs xdg-mime without a shell; then(nullptr) when it cannot run, does not end in time or ends
    // in failure, else then(its trimmed standard output).
    template <typename Then>
    void Query(const QStringList& arguments, Then then) {
        auto* process = new QProcess(this);
        process->setStandardErrorFile(QProcess::nullDevice());
        auto* limit = new QTimer(process);
        limit->setSingleShot(true);
        // Once: a process that fails to start may also report its end.
        auto done = std::make_shared<bool>(false);
        auto finish = [this, process, then, done](bool answered) {
            if (*done) return;
            *done = true;
            const QString output = QString::fromLocal8Bit(process->readAllStandardOutput()).trimmed();
            process->disconnect(this);
            if (process->state() != QProcess::NotRunning) process->kill();
            process->deleteLater();
            then(answered ? &output : nullptr);
        };
        connect(process, &QProcess::errorOccurred, this, [finish](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart) finish(false);
        });
        connect(process, &QProcess::finished, this, [process, finish](int code, QProcess::ExitStatus status) {
            finish(status == QProcess::NormalExit && code == 0);
        });
        connect(limit, &QTimer::timeout, this, [finish] { finish(false); });
        limit->start(kQueryMs);
        process->start(mime_, arguments);
    }

    void Open() {
        const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
        if (opener.isEmpty()) {
            if (QDesktopServices::openUrl(QUrl::fromLocalFile(file_))) return End();
            return Fail();
        }
        // The opener is owned by the application, not by this: one still running the program it
        // found outlives the watch and goes when it ends.
        auto* process = new QProcess(QCoreApplication::instance());
        process->setStandardOutputFile(QProcess::nullDevice());
        process->setStandardErrorFile(QProcess::nullDevice());
        connect(process, &QProcess::finished, process, &QObject::deleteLater);
        connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
            if (error != QProcess::FailedToStart) return;
            process->deleteLater();
            Fail();
        });
        connect(process, &QProcess::finished, this, [this](int code, QProcess::ExitStatus status) {
            if (status == QProcess::NormalExit && code == 0) return End();
            Fail();
        });
        QTimer::singleShot(kOpenerMs, this, [this] { End(); });
        process->start(opener, {file_});
    }

    void Fail() {
        if (ended_) return;
        std::function<void()> notOpened = std::move(notOpened_);
        End();
        if (notOpened) notOpened();
    }

    // Told nothing more: an opener still running after the watch is not heard of again.
    void End() {
        if (ended_) return;
        ended_ = true;
        deleteLater();
    }

    QString file_;
    std::function<void()> notOpened_;
    QString mime_;
    bool ended_ = false;
};

}  // namespace

void OpenWithDesktop(const QString& file, std::function<void()> notOpened) {
    (new DesktopOpening(file, std::move(notOpened)))->Start();
}

}  // namespace qtui
