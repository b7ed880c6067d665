#include "platform/qt/desktop_opener.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace qtui {

namespace {

constexpr int kQueryMs = 5000;
// How long the opener is watched for a failure. A desktop's opener hands the file on and ends;
// the plain xdg-open runs the program it found until that ends, so a longer wait means taken.
constexpr int kOpenerMs = 1500;

// The trimmed standard output of a tool run without a shell; nullopt when it cannot run, does not
// end in time or ends in failure.
std::optional<QString> ToolOutput(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(tool, arguments);
    if (!process.waitForStarted(kQueryMs)) return std::nullopt;
    if (!process.waitForFinished(kQueryMs)) {
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) return std::nullopt;
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

// False only when the desktop's tools say that no program is registered for the file's type.
bool ProgramRegistered(const QString& file) {
    const QString mime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (mime.isEmpty()) return true;
    const std::optional<QString> type = ToolOutput(mime, {QStringLiteral("query"), QStringLiteral("filetype"), file});
    if (!type || type->isEmpty()) return true;
    const std::optional<QString> program = ToolOutput(mime, {QStringLiteral("query"), QStringLiteral("default"), *type});
    return !program || !program->isEmpty();
}

}  // namespace

bool OpenWithDesktop(const QString& file) {
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
    if (!ProgramRegistered(file)) return false;
    // Owned by the application, so that an opener still running the program it found is not
    // waited for here; it goes when it ends.
    auto* process = new QProcess(QCoreApplication::instance());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    process->start(opener, {file});
    if (!process->waitForStarted(kQueryMs)) {
        process->deleteLater();
        return false;
    }
    if (!process->waitForFinished(kOpenerMs)) return true;
    return process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
}

}  // namespace qtui
